<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>zelta::framework::TF_Consult_Form5</name>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Muestra detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Muestra el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Graba e inserta un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar informaciones técnicas</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>zelta::accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>zelta::net::HttpWaitIndicator</name>
    <message>
        <source>Aguarde</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aguardando resposta de %1… %2 s</source>
        <translation>Esperando respuesta de %1… %2 s</translation>
    </message>
</context>
</TS>
