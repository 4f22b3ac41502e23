<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>zelta::accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="63"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="64"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="65"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="67"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="67"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="89"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="90"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="92"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="129"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="134"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="150"/>
        <source>Nenhuma impressora padrão instalada nesta estação: o relatório não foi impresso.</source>
        <translation>No hay ninguna impresora predeterminada instalada en esta estación: el informe no fue impreso.</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="25"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="26"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="27"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="28"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="29"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Muestra detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="30"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="31"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="32"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="33"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Muestra el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="62"/>
        <location filename="../src/framework/detail_grid5.cpp" line="68"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="63"/>
        <source>Gravar e inserir um registro</source>
        <translation>Graba e inserta un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="64"/>
        <location filename="../src/framework/detail_grid5.cpp" line="69"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="65"/>
        <source>Gravar e fechar a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="66"/>
        <location filename="../src/framework/detail_grid5.cpp" line="70"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="67"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="71"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="72"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="73"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="128"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="267"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="75"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="76"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="77"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="78"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="79"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="80"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="81"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="82"/>
        <location filename="../src/framework/entry_grid5.cpp" line="84"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="83"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="85"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="86"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="87"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="88"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="89"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="90"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="146"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Erro</name>
    <message>
        <location filename="../src/framework/erro.cpp" line="116"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="117"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="118"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar informaciones técnicas</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="119"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="103"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="104"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="105"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="106"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="107"/>
        <location filename="../src/framework/filtro_global2.cpp" line="111"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="108"/>
        <location filename="../src/framework/filtro_global2.cpp" line="112"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="109"/>
        <location filename="../src/framework/filtro_global2.cpp" line="113"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="110"/>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="114"/>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="148"/>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="148"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="151"/>
        <location filename="../src/framework/filtro_global2.cpp" line="180"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="124"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="125"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="126"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="127"/>
        <location filename="../src/framework/pesquisa_global5.cpp" line="133"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="128"/>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="129"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="130"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="131"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="132"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="134"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="135"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="136"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/single_form5.cpp" line="24"/>
        <location filename="../src/framework/single_form5.cpp" line="26"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/framework/single_form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>zelta::net::HttpWaitIndicator</name>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="26"/>
        <source>Aguarde</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="39"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="62"/>
        <source>Aguardando resposta de %1… %2 s</source>
        <translation>Esperando respuesta de %1… %2 s</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TCF_OrdemCompraDetalheNFP</name>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="79"/>
        <source>Notas Fiscais dos Produtores</source>
        <translation>Facturas de los Productores</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="122"/>
        <source>Documento Fiscal</source>
        <translation>Documento Fiscal</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="144"/>
        <source>Modelo Documento</source>
        <translation>Modelo Documento</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="146"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="256"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="148"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="150"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="152"/>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="154"/>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="156"/>
        <source>Chave de Acesso</source>
        <translation>Clave de Acceso</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="158"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="259"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="160"/>
        <source>Valor ICMS Frete</source>
        <translation>Valor ICMS Flete</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="167"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="197"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="171"/>
        <source>Pesquisa Pecuarista</source>
        <translation>Busca Ganadero</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="174"/>
        <source>Pesquisa Propriedade Rural</source>
        <translation>Busca Propiedad Rural</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="177"/>
        <source>Pesquisa Natureza Operação</source>
        <translation>Busca Naturaleza de Operación</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="198"/>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="199"/>
        <source>Natureza Operação</source>
        <translation>Naturaleza de Operación</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="200"/>
        <source>Base Cálculo ICMS</source>
        <translation>Base Cálculo ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="202"/>
        <source>Alíquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="204"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="262"/>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="212"/>
        <source>Timbrado</source>
        <translation>Timbrado</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="221"/>
        <source>Número Timbrado</source>
        <translation>Número Timbrado</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="223"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="225"/>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="239"/>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="240"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="280"/>
        <source>Atestados Sanitários</source>
        <translation>Certificados Sanitarios</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="244"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="244"/>
        <source>Inclui Itens na NFP</source>
        <translation>Incluye Ítems en la Factura del Productor</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="245"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="245"/>
        <source>Altera Itens na NFP</source>
        <translation>Modifica Ítems en la Factura del Productor</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="246"/>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="246"/>
        <source>Exclui Itens na NFP</source>
        <translation>Excluye Ítems de la Factura del Productor</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="247"/>
        <source>&amp;Gerar Itens </source>
        <translation>&amp;Generar Ítems </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="247"/>
        <source>Gera os itens pelos animais recebidos</source>
        <translation>Genera los ítems por los animales recibidos</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="255"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="277"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="257"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="258"/>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="260"/>
        <source>Base Cálculo</source>
        <translation>Base Cálculo</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="261"/>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="268"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="285"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="268"/>
        <source>Adiciona Atestado Sanitário</source>
        <translation>Agrega Certificado Sanitario</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="269"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="287"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="269"/>
        <source>Modifica Atestado Sanitário</source>
        <translation>Modifica Certificado Sanitario</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="270"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="289"/>
        <source>Grava</source>
        <translation>Graba</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="270"/>
        <source>Grava Atestado Sanitário</source>
        <translation>Graba Certificado Sanitario</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="271"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="291"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="271"/>
        <source>Exclui Atestado Sanitário</source>
        <translation>Excluye Certificado Sanitario</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TF_OrdemCompraDetalheNFP</name>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="81"/>
        <source>O campo &quot;%1&quot; aceita apenas números inteiros: %2 não pode ser gravado.</source>
        <translation>El campo &quot;%1&quot; acepta solo números enteros: %2 no puede ser grabado.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="82"/>
        <source>O campo &quot;%1&quot; aceita no máximo %2 casas decimais: %3 não pode ser gravado.</source>
        <translation>El campo &quot;%1&quot; acepta como máximo %2 decimales: %3 no puede ser grabado.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="313"/>
        <source> Verifique em parâmetros Compra Gado Aba &quot;Faturamento&quot; - &quot;Natureza da Operação / Categoria&quot; - &quot;Faturamento Entrada&quot; - &quot;Natureza Operação&quot;.</source>
        <translation> Verifique en los parámetros de Compra de Ganado, pestaña &quot;Facturación&quot; - &quot;Naturaleza de la Operación / Categoría&quot; - &quot;Facturación Entrada&quot; - &quot;Naturaleza de Operación&quot;.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="319"/>
        <source>Natureza Operação Fora do Estado não esta parametrizada!</source>
        <translation>¡La Naturaleza de Operación Fuera del Estado no está parametrizada!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="322"/>
        <source>Natureza Operação Dentro do Estado não parametrizada!</source>
        <translation>¡La Naturaleza de Operación Dentro del Estado no está parametrizada!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="350"/>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="603"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Ganadero está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="354"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El Código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="370"/>
        <source>Não existe Propriedade Rural cadastrada para o Pecuarista! </source>
        <translation>¡No existe Propiedad Rural registrada para el Ganadero! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="438"/>
        <source>Número Timbrado inválido ou não cadastrado! Por favor, verifique!</source>
        <translation>¡Número Timbrado inválido o no registrado! Por favor, ¡verifique!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="509"/>
        <source>Propriedade Rural inválida para o Pecuarista informado ! </source>
        <translation>¡Propiedad Rural inválida para el Ganadero informado! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="515"/>
        <source>O modelo do documento fiscal deve ser informado ! </source>
        <translation>¡Debe informarse el modelo del documento fiscal! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="519"/>
        <source>O número do documento fiscal deve ser informado ! </source>
        <translation>¡Debe informarse el número del documento fiscal! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="523"/>
        <source>O valor do documento fiscal deve ser informado ! </source>
        <translation>¡Debe informarse el valor del documento fiscal! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="534"/>
        <source>Grupo de ICMS não cadastrado para Natureza Operação </source>
        <translation>Grupo de ICMS no registrado para la Naturaleza de Operación </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="535"/>
        <source> e região da propriedade rural! Verifique o cadastro de Grupo de ICMS. </source>
        <translation> y región de la propiedad rural! Verifique el registro de Grupo de ICMS. </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="545"/>
        <source>A chave de acesso deve ser informada quando espécie for NFe! </source>
        <translation>¡La clave de acceso debe informarse cuando la especie sea NFe! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="566"/>
        <source>O CNPJ </source>
        <translation>El CNPJ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="567"/>
        <source> informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade </source>
        <translation> informado en la clave de acceso difiere del CNPJ/CPF registrado en la Propiedad rural o Entidad </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="587"/>
        <source>O Número do Timbrado não foi informado! Por favor, verifique!</source>
        <translation>¡El Número del Timbrado no fue informado! Por favor, ¡verifique!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="594"/>
        <source>A Data de Emissão da Nota (</source>
        <translation>La Fecha de Emisión de la Factura (</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="595"/>
        <source>) é Maior que a Data de Validade (</source>
        <translation>) es Mayor que la Fecha de Validez (</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="596"/>
        <source>) do Número do Timbrado! Por favor, verifique!</source>
        <translation>) del Número del Timbrado! Por favor, ¡verifique!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="613"/>
        <source>Não é possível excluir esta nota pois existem itens informados na mesma! Por favor, exclua-os e tente novamente!</source>
        <translation>¡No es posible excluir esta factura porque tiene ítems informados! Por favor, exclúyalos e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="628"/>
        <source>O Total dos Itens (R$ </source>
        <translation>El Total de los Ítems (R$ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="629"/>
        <source>) não confere com o Valor Total da Nota (R$ </source>
        <translation>) no coincide con el Valor Total de la Factura (R$ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="772"/>
        <source>O Atestado Sanitário &quot;%1&quot; não foi excluído: %2</source>
        <translation>El Certificado Sanitario &quot;%1&quot; no fue excluido: %2</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="773"/>
        <source>O Atestado Sanitário &quot;%1&quot; não foi gravado e foi retirado da lista: %2</source>
        <translation>El Certificado Sanitario &quot;%1&quot; no fue grabado y fue retirado de la lista: %2</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TF_OrdemCompraDetalheNFPItem</name>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="43"/>
        <source>Itens das Notas Fiscais dos Produtores</source>
        <translation>Ítems de las Facturas de los Productores</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="58"/>
        <source>Pesquisa Código dos Produtos</source>
        <translation>Busca Código de los Productos</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="79"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="80"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="81"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="82"/>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="83"/>
        <source>Base Cálculo ICMS</source>
        <translation>Base Cálculo ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="84"/>
        <source>Alíquota ICMS</source>
        <translation>Alícuota ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="85"/>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="86"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="144"/>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="144"/>
        <source> está inativado no sistema!</source>
        <translation> está inactiva en el sistema!</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_Login</name>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="11"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="13"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Digite el nombre y la Contraseña del Usuario</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="22"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="23"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="29"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGado</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="40"/>
        <source>Recebimento do Gado</source>
        <translation>Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="55"/>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detalle</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="69"/>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="73"/>
        <source>Data do Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="96"/>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="96"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="97"/>
        <source>Assessor Pecuário</source>
        <translation>Asesor Pecuario</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="97"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="98"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="98"/>
        <source>Qtde Receber</source>
        <translation>Cant. a Recibir</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="99"/>
        <source>Qtde Recebida</source>
        <translation>Cant. Recibida</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="99"/>
        <source>Seq Abate</source>
        <translation>Sec. Faena</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="119"/>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="125"/>
        <source>Ordens de Compra Recebidas</source>
        <translation>Órdenes de Compra Recibidas</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="127"/>
        <source>Ordens de Compra não Recebidas</source>
        <translation>Órdenes de Compra no Recibidas</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>A Receber</source>
        <translation>A Recibir</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Machos</source>
        <translation>Machos</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Fêmeas</source>
        <translation>Hembras</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGadoDetalhe</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="61"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="62"/>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="63"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="142"/>
        <source>Detalhes do Recebimento do Gado</source>
        <translation>Detalles de la Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="177"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="178"/>
        <source>Fechar Recebimento Gado</source>
        <translation>Cerrar Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="183"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="184"/>
        <source>Recebimento</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="185"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="317"/>
        <source>Notas Fiscais</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="203"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="308"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="203"/>
        <source>Assessor Pecuário</source>
        <translation>Asesor Pecuario</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="204"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="204"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="205"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="205"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="206"/>
        <source>KM Asfalto</source>
        <translation>KM Asfalto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="206"/>
        <source>KM Terra</source>
        <translation>KM Tierra</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="207"/>
        <source>KM Total</source>
        <translation>KM Total</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="226"/>
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="227"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="228"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="229"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="230"/>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="246"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="270"/>
        <source>Inclui Recebimento do Gado</source>
        <translation>Incluye Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="247"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="271"/>
        <source>Altera Recebimento do Gado</source>
        <translation>Modifica Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="248"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="272"/>
        <source>Exclui Recebimento do Gado</source>
        <translation>Excluye Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="249"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Imprimir Ticket del Pesaje</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="250"/>
        <source>Imprimir &amp;Ticket</source>
        <translation>Imprimir &amp;Ticket</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Km Rodado</source>
        <translation>Km Recorridos</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Data Embarque</source>
        <translation>Fecha Embarque</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Data Chegada</source>
        <translation>Fecha Llegada</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Quantidade Bovino</source>
        <translation>Cantidad Bovinos</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Digitado</source>
        <translation>Peso Digitado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="258"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="283"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>Conferente</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="283"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="292"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="318"/>
        <source>Machos</source>
        <translation>Machos</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="293"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="319"/>
        <source>Fêmeas</source>
        <translation>Hembras</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="294"/>
        <source>Total do Gado</source>
        <translation>Total del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="295"/>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="296"/>
        <source>Média(Peso)</source>
        <translation>Promedio(Peso)</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="304"/>
        <source>Inclui Nota Fiscal </source>
        <translation>Incluye Factura </translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="305"/>
        <source>Altera Nota Fiscal</source>
        <translation>Modifica Factura</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="306"/>
        <source>Exclui Nota Fiscal</source>
        <translation>Excluye Factura</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="320"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="311"/>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGadoDetalhePesagem</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="38"/>
        <source>Recebimento Gado Detalhe Pesagem</source>
        <translation>Pesaje de la Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="42"/>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="57"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="60"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="65"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="70"/>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="71"/>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="80"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tara</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="81"/>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="94"/>
        <source> Pesagem</source>
        <translation> Pesaje</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="105"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="108"/>
        <source>Balanceiro</source>
        <translation>Pesador</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="110"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="116"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="141"/>
        <source>Distância Percorrida</source>
        <translation>Distancia Recorrida</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="143"/>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="144"/>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="146"/>
        <source>Chegada</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="148"/>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="150"/>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="152"/>
        <source>Qtde Bovino</source>
        <translation>Cant. Bovinos</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_LoginOrdemCompra</name>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="43"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="46"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="77"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="81"/>
        <source>Não foi possível conectar ao servidor de banco de dados para conferir a senha. Verifique a rede e tente novamente.</source>
        <translation>No fue posible conectarse al servidor de base de datos para verificar la contraseña. Verifique la red e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoConferenciaDocumentacao</name>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="58"/>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="362"/>
        <source>Erro ao Abrir o Cartão de Assinatura!</source>
        <translation>¡Error al Abrir la Tarjeta de Firma!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="75"/>
        <source>Conferência Cartão de Assinatura x Documentação Recebida</source>
        <translation>Verificación Tarjeta de Firma x Documentación Recibida</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="98"/>
        <source>&amp;Visualizar Cartão de Assinatura</source>
        <translation>&amp;Ver Tarjeta de Firma</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="99"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Muestra el gráfico de la consulta</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="114"/>
        <source>ID Ordem Compra</source>
        <translation>ID Orden de Compra</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="115"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="116"/>
        <source>Cartão de Assinatura</source>
        <translation>Tarjeta de Firma</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="117"/>
        <source>Conferido por</source>
        <translation>Verificado por</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="118"/>
        <source>Data Conferência</source>
        <translation>Fecha Verificación</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="121"/>
        <source>Responsável Legal</source>
        <translation>Responsable Legal</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="127"/>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="128"/>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="131"/>
        <source>Recusar Documentação</source>
        <translation>Rechazar Documentación</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="142"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="147"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="149"/>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="188"/>
        <source>O fornecedor </source>
        <translation>El proveedor </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="189"/>
        <source> não possui Cartão de Assinatura Vigente! Verifique o Cadastro de Entidades - Pecuarista!</source>
        <translation> no tiene Tarjeta de Firma Vigente! Verifique el Registro de Entidades - Ganadero!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="225"/>
        <source>Informe o Nome do Responsável Legal!</source>
        <translation>¡Informe el Nombre del Responsable Legal!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="233"/>
        <source>Informe o CPF do Responsável Legal!</source>
        <translation>¡Informe el CPF del Responsable Legal!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="240"/>
        <source>CPF inválido !</source>
        <translation>¡CPF inválido!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="246"/>
        <source>Informe o motivo da recusa!</source>
        <translation>¡Informe el motivo del rechazo!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="329"/>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="338"/>
        <source>Cartão de Assinatura não anexado! Verifique.</source>
        <translation>¡Tarjeta de Firma no adjuntada! Verifique.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="346"/>
        <source>O Cartão de Assinatura &quot;</source>
        <translation>La Tarjeta de Firma &quot;</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="347"/>
        <source>&quot; não é um documento ou imagem que possa ser aberto (PDF, PNG ou JPG).</source>
        <translation>&quot; no es un documento o imagen que pueda abrirse (PDF, PNG o JPG).</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="368"/>
        <source>um leitor de PDF</source>
        <translation>un lector de PDF</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="369"/>
        <source>um visualizador de imagens (%1)</source>
        <translation>un visor de imágenes (%1)</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="371"/>
        <source>Erro ao Abrir o Cartão de Assinatura! Esta estação não tem programa para abrir arquivos %1: peça a instalação de %2.</source>
        <translation>¡Error al Abrir la Tarjeta de Firma! Esta estación no tiene programa para abrir archivos %1: solicite la instalación de %2.</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGado</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado.cpp" line="70"/>
        <source>Operação não permitida! O sistema está configurado para utilizar lotes reservados por pecuarista e para isso é preciso utilizar o novo cadastro de Recebimentos de Animais!</source>
        <translation>¡Operación no permitida! El sistema está configurado para utilizar lotes reservados por ganadero y para ello es necesario utilizar el nuevo registro de Recepciones de Animales!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado.cpp" line="85"/>
        <source>Atenção! Para utilizar esta tela é necessario que o parametro &quot;Utiliza Ordem Recebimento&quot; nas Configurações do Sistema seja igual a zero&quot;!</source>
        <translation>¡Atención! Para utilizar esta pantalla es necesario que el parámetro &quot;Utiliza Ordem Recebimento&quot; en las Configuraciones del Sistema sea igual a cero&quot;!</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGadoDetalhe</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="59"/>
        <source>Detalhes do Recebimento de Gado</source>
        <translation>Detalles de la Recepción de Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="120"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="197"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="155"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="120"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="121"/>
        <source>Fechar Recebimento Gado</source>
        <translation>Cerrar Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="121"/>
        <source>Reabrir Recebimento Gado</source>
        <translation>Reabrir Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="456"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="189"/>
        <source>Operação não permitida! A Ordem de Compra não foi encontrada.</source>
        <translation>¡Operación no permitida! La Orden de Compra no fue encontrada.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="509"/>
        <source>A Propriedade Rural não é do Pecuarista Informado!</source>
        <translation>¡La Propiedad Rural no es del Ganadero Informado!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="515"/>
        <source>Atenção! Distância &quot;KM&quot; não informada no Cadastro de Propriedade Rural! Por favor, verifique.</source>
        <translation>¡Atención! ¡Distancia &quot;KM&quot; no informada en el Registro de Propiedad Rural! Por favor, verifique.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="553"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Ganadero está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="564"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Transportista está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="576"/>
        <source>Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Conductor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="584"/>
        <source>Flag de Fornecedor diferente da OC foi marcada! O Pecuarista não pode ser o mesmo informado na OC!</source>
        <translation>¡Se marcó el indicador de Proveedor diferente de la OC! ¡El Ganadero no puede ser el mismo informado en la OC!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="593"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>¡Atención! ¡Propiedad Rural Bloqueada!<byte value="xd"/>Motivo: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="605"/>
        <source>Operação não permitida! Data de Emissão Inválida, Verifique!</source>
        <translation>¡Operación no permitida! Fecha de Emisión Inválida, ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="612"/>
        <source>Operação não permitida! Data de Embarque Inválida, Verifique!</source>
        <translation>¡Operación no permitida! Fecha de Embarque Inválida, ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="618"/>
        <source>Operação não permitida! Data de Chegada Inválida, Verifique!</source>
        <translation>¡Operación no permitida! Fecha de Llegada Inválida, ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="633"/>
        <source>Operação não permitida! O fornecedor do recebimento desta Ordem de Compra foi informado em outra estação. Feche a tela e abra a ordem novamente.</source>
        <translation>¡Operación no permitida! El proveedor de la recepción de esta Orden de Compra fue informado en otra estación. Cierre la pantalla y abra la orden nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="647"/>
        <source>Operação não permitida! A pesagem em edição não é a deste recebimento.</source>
        <translation>¡Operación no permitida! El pesaje en edición no es el de esta recepción.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="683"/>
        <source>Atenção! Placa ou UF Placa do Veículo não informados</source>
        <translation>¡Atención! Patente o UF Patente del Vehículo no informados</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="687"/>
        <source>Atenção! Veículo não Localizado com a Placa Informada: </source>
        <translation>¡Atención! Vehículo no Localizado con la Patente Informada: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="691"/>
        <source>Atenção! Veículo não Possui Carimbo Recepção Informado! Verifique o Veículo: </source>
        <translation>¡Atención! ¡El Vehículo no tiene Sello de Recepción Informado! Verifique el Vehículo: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="696"/>
        <source>Atenção! Motorista não Informado!</source>
        <translation>¡Atención! ¡Conductor no Informado!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="700"/>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>¡Atención! El Vehículo está Inactivo en el sistema. ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="50"/>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error al comunicarse con el WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="87"/>
        <source>pode ter ficado</source>
        <translation>puede haber quedado</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="87"/>
        <source>continua</source>
        <translation>sigue</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="90"/>
        <source>O WebHooks %1 com o fechamento do recebimento da ordem %2 (%3 nota(s) fiscal(is)), que foi desfeito no banco de dados: a exclusão enviada não foi aceita. Verifique o log de integração.
%4</source>
        <translation>El WebHooks %1 con el cierre de la recepción de la orden %2 (%3 factura(s)), que fue deshecho en la base de datos: la exclusión enviada no fue aceptada. Verifique el log de integración.
%4</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="93"/>
        <source>O WebHooks %1 sem o recebimento da ordem %2 (%3 nota(s) fiscal(is)), cuja reabertura foi desfeita no banco de dados: o reenvio não foi aceito. Verifique o log de integração.
%4</source>
        <translation>El WebHooks %1 sin la recepción de la orden %2 (%3 factura(s)), cuya reapertura fue deshecha en la base de datos: el reenvío no fue aceptado. Verifique el log de integración.
%4</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="102"/>
        <source>Não foi possível saber se o fechamento do recebimento da ordem %1 foi gravado: a conexão com o banco de dados foi interrompida durante a confirmação.</source>
        <translation>No fue posible saber si el cierre de la recepción de la orden %1 fue grabado: la conexión con la base de datos se interrumpió durante la confirmación.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="105"/>
        <source>Não foi possível saber se a reabertura do recebimento da ordem %1 foi gravada: a conexão com o banco de dados foi interrompida durante a confirmação.</source>
        <translation>No fue posible saber si la reapertura de la recepción de la orden %1 fue grabada: la conexión con la base de datos se interrumpió durante la confirmación.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="109"/>
        <source>do fechamento</source>
        <translation>del cierre</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="109"/>
        <source>da reabertura</source>
        <translation>de la reapertura</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="111"/>
        <source> A TervantaAPI e o WebHooks já foram avisados %1, e nada foi desfeito neles.</source>
        <translation> La TervantaAPI y el WebHooks ya fueron avisados %1, y nada fue deshecho en ellos.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="113"/>
        <source> A TervantaAPI já foi avisada %1, e nada foi desfeito nela.</source>
        <translation> La TervantaAPI ya fue avisada %1, y nada fue deshecho en ella.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="115"/>
        <source> O WebHooks já foi avisado %1, e nada foi desfeito nele.</source>
        <translation> El WebHooks ya fue avisado %1, y nada fue deshecho en él.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="116"/>
        <source> Confira a situação da ordem antes de repetir a operação.

</source>
        <translation> Verifique la situación de la orden antes de repetir la operación.

</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="161"/>
        <source>Confirma o Fechamento do Recebimento Gado?</source>
        <translation>¿Confirma el Cierre de la Recepción del Ganado?</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="162"/>
        <source>Confirma a Reabertura do Recebimento Gado?</source>
        <translation>¿Confirma la Reapertura de la Recepción del Ganado?</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="195"/>
        <source>Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi fechado em outra estação.</source>
        <translation>¡Operación no permitida! La Recepción del Ganado de esta Orden de Compra ya fue cerrada en otra estación.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="200"/>
        <source>Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi reaberto em outra estação.</source>
        <translation>¡Operación no permitida! La Recepción del Ganado de esta Orden de Compra ya fue reabierta en otra estación.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="236"/>
        <source>A TervantaAPI não aceitou o %1 do recebimento da ordem %2.</source>
        <translation>La TervantaAPI no aceptó el %1 de la recepción de la orden %2.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_notas.cpp" line="137"/>
        <source>Atenção! Operação não Permitida, esta nota de produtor esta referenciada em uma nota de suprimentos. Nota Entrada: </source>
        <translation>¡Atención! Operación no Permitida, esta factura de productor está referenciada en una factura de suministros. Factura Entrada: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_notas.cpp" line="141"/>
        <source>. Para continuar com a operação, exclua o vinculo pelo programa de Notas de Entrada. </source>
        <translation>. Para continuar con la operación, excluya el vínculo en el programa de Facturas de Entrada. </translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGadoDetalhePesagem</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_pesagem.cpp" line="95"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
</context>
<context>
    <name>zelta::report::MatrixPreviewDialog</name>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="132"/>
        <source>Visualizar</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="147"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zelta::report::MatrixSetupDialog</name>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="44"/>
        <source>Configurar Impressão</source>
        <translation>Configurar Impresión</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="49"/>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="86"/>
        <source>Impressora %1</source>
        <translation>Impresora %1</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="50"/>
        <source>Dispositivo (impressora USB, paralela ou serial)</source>
        <translation>Dispositivo (impresora USB, paralela o serie)</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="51"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="52"/>
        <source>Visualizar</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="57"/>
        <source>Destino:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="58"/>
        <source>Caminho:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="59"/>
        <source>Cópias:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="121"/>
        <source>Informe o dispositivo.</source>
        <translation>Informe el dispositivo.</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="122"/>
        <source>Informe o arquivo.</source>
        <translation>Informe el archivo.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::LeituraBalanca</name>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="307"/>
        <source>A comunicação com a balança foi perdida! Verifique a balança e tente novamente.</source>
        <translation>¡Se perdió la comunicación con la báscula! Verifique la báscula e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="309"/>
        <source>Nenhum peso foi lido da balança! Verifique se a balança está ligada e tente novamente.</source>
        <translation>¡No se leyó ningún peso de la báscula! Verifique si la báscula está encendida e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="311"/>
        <source>A balança não envia peso há mais de %1 segundos! Verifique a balança e tente novamente.</source>
        <translation>¡La báscula no envía peso hace más de %1 segundos! Verifique la báscula e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="314"/>
        <source>A balança está em sobrecarga! O peso passa da capacidade da balança e não pode ser registrado.</source>
        <translation>¡La báscula está en sobrecarga! El peso supera la capacidad de la báscula y no puede registrarse.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="317"/>
        <source>O peso da balança não está estável! Aguarde a estabilização e tente novamente.</source>
        <translation>¡El peso de la báscula no está estable! Espere la estabilización e intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="319"/>
        <source>O peso da balança está negativo! Um peso negativo não pode ser registrado.</source>
        <translation>¡El peso de la báscula es negativo! Un peso negativo no puede registrarse.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="322"/>
        <source>A balança está sem peso! Verifique a balança e tente novamente.</source>
        <translation>¡La báscula está sin peso! Verifique la báscula e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::PesagemBrutoTara</name>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="26"/>
        <source>Problemas com a balança! Verifique ou tente novamente!</source>
        <translation>¡Problemas con la báscula! Verifique o intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="27"/>
        <source>Atenção! Balança não parametrizada, verifique as Parametrizações da Estação em Parâmetros da Produção!</source>
        <translation>¡Atención! Báscula no parametrizada, verifique las Parametrizaciones de la Estación en Parámetros de la Producción!</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="379"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="380"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="381"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="427"/>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="430"/>
        <source>Não foi possível apagar o arquivo de peso &quot;%1&quot;: %2</source>
        <translation>No fue posible borrar el archivo de peso &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="456"/>
        <source>Nenhum peso foi lido da balança!</source>
        <translation>¡No se leyó ningún peso de la báscula!</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="462"/>
        <source>Esta leitura da balança já foi usada nesta pesagem! Aguarde uma nova leitura e tente novamente.</source>
        <translation>¡Esta lectura de la báscula ya fue usada en este pesaje! Espere una nueva lectura e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::PortaBalanca</name>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="76"/>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.
¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="77"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Báscula no localizada! Verifique si la Báscula está encendida y conectada a la Estación de Trabajo!</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="81"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El Puerto de Comunicación parametrizado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="85"/>
        <source>Balança desconectada: a porta &quot;%1&quot; deixou de existir ou de responder. O peso lido antes não vale mais.</source>
        <translation>Báscula desconectada: el puerto &quot;%1&quot; dejó de existir o de responder. El peso leído antes ya no vale.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="90"/>
        <source>Balança sem comunicação: nenhum peso recebido há %1 s. O peso lido antes não vale mais.</source>
        <translation>Báscula sin comunicación: ningún peso recibido hace %1 s. El peso leído antes ya no vale.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="95"/>
        <source>Sem comunicação com a balança &quot;%1&quot;. O peso lido antes não vale mais.
</source>
        <translation>Sin comunicación con la báscula &quot;%1&quot;. El peso leído antes ya no vale.
</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="100"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;</translation>
    </message>
</context>
<context>
    <name>zelta::serial::SerialSettingsDialog</name>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="39"/>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="57"/>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="58"/>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="59"/>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="60"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="61"/>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="63"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="64"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="65"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="67"/>
        <source>(nenhuma)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="74"/>
        <source>Predefinição</source>
        <translation>Predefinición</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="75"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="76"/>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="77"/>
        <source>Bits de dados</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="78"/>
        <source>Bits de parada</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="79"/>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="80"/>
        <source>Controle de fluxo</source>
        <translation>Control de flujo</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimento</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="81"/>
        <source>Controle Recebimento Gado</source>
        <translation>Control Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="87"/>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="97"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="168"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="98"/>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="99"/>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="111"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="114"/>
        <source>Fornecedor Ordem de Compra (Faturamento)</source>
        <translation>Proveedor Orden de Compra (Facturación)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="123"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="148"/>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="126"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="152"/>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="137"/>
        <source>Fornecedor Diferente da Ordem de Compra</source>
        <translation>Proveedor Diferente de la Orden de Compra</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="178"/>
        <source>Tempo Viagem</source>
        <translation>Tiempo Viaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="182"/>
        <source>Conferente</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="202"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="205"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="210"/>
        <source>Peso &amp;Bruto</source>
        <translation>Peso &amp;Bruto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="210"/>
        <source>Ler o peso bruto</source>
        <translation>Leer el peso bruto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="216"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tara</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="216"/>
        <source>Ler a tara</source>
        <translation>Leer la tara</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="224"/>
        <source> Pesagem</source>
        <translation> Pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="225"/>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="225"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Imprimir Ticket del Pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="232"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="235"/>
        <source>Balanceiro</source>
        <translation>Pesador</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="240"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="262"/>
        <source>Pesquisa Transportadora</source>
        <translation>Busca Transportista</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="264"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="301"/>
        <source>Carimbo</source>
        <translation>Sello</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="316"/>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="320"/>
        <source>Placa / UF</source>
        <translation>Patente / UF</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="324"/>
        <source>Tipo Frota</source>
        <translation>Tipo Flota</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="328"/>
        <source>Meio de Transporte</source>
        <translation>Medio de Transporte</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="330"/>
        <source>Distância Percorrida</source>
        <translation>Distancia Recorrida</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="332"/>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="333"/>
        <source>Embarque</source>
        <translation>Embarque</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="335"/>
        <source>Chegada</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="337"/>
        <source>Tempo de Viagem</source>
        <translation>Tiempo de Viaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="339"/>
        <source>Minuta</source>
        <translation>Guía</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="351"/>
        <source>Itens Recebidos</source>
        <translation>Ítems Recibidos</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="354"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="354"/>
        <source>Inclui Item no Controle de Recebimento do Gado</source>
        <translation>Incluye Ítem en el Control de Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="355"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="355"/>
        <source>Altera Item no Controle de Recebimento do Gado</source>
        <translation>Modifica Ítem en el Control de Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="356"/>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="356"/>
        <source>Exclui Item no Controle de Recebimento do Gado</source>
        <translation>Excluye Ítem del Control de Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="362"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="363"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="364"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="367"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="369"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="371"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Excluye</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimentoDetalhe</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="54"/>
        <source>Itens do Recebimento Gado</source>
        <translation>Ítems de la Recepción del Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="71"/>
        <source>Pesquisa Espécie de Gado</source>
        <translation>Busca Especie de Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="78"/>
        <source>Pesquisa Raça</source>
        <translation>Busca Raza</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="95"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="97"/>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="101"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="133"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="107"/>
        <source>Alocação</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="111"/>
        <source>Inclui Alocação Curral</source>
        <translation>Incluye Asignación de Corral</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="111"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="112"/>
        <source>Exclui Alocação Curral</source>
        <translation>Excluye Asignación de Corral</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="112"/>
        <source>Excluir</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="113"/>
        <source>Altera Alocação Curral</source>
        <translation>Modifica Asignación de Corral</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="114"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="120"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="121"/>
        <source>Vivos</source>
        <translation>Vivos</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="122"/>
        <source>Mortos</source>
        <translation>Muertos</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="123"/>
        <source>Rejeitados</source>
        <translation>Rechazados</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="124"/>
        <source>Emergência</source>
        <translation>Emergencia</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="125"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="127"/>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="131"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="132"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimentoPesagem</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="89"/>
        <source>Itens do Recebimento de Matéria Prima</source>
        <translation>Ítems de la Recepción de Materia Prima</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="115"/>
        <source>Configurar</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="133"/>
        <source>Pesquisa Espécie de Gado</source>
        <translation>Busca Especie de Ganado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="142"/>
        <source>Pesquisa Raça</source>
        <translation>Busca Raza</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="148"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="152"/>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="161"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="167"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="173"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="173"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="186"/>
        <source>Local (F9)</source>
        <translation>Local (F9)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="193"/>
        <source>Tara (F8)</source>
        <translation>Tara (F8)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="195"/>
        <source>Quantidade(F7)</source>
        <translation>Cantidad(F7)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="197"/>
        <source>Peso (F6)</source>
        <translation>Peso (F6)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="209"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="274"/>
        <source>Vivos</source>
        <translation>Vivos</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="210"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="274"/>
        <source>Mortos</source>
        <translation>Muertos</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="211"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="275"/>
        <source>Rejeitados</source>
        <translation>Rechazados</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="212"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="276"/>
        <source>Emergência</source>
        <translation>Emergencia</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="216"/>
        <source>Estável</source>
        <translation>Estable</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="221"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="223"/>
        <source>(F5) Confirma</source>
        <translation>(F5) Confirma</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="234"/>
        <source>Pesagens</source>
        <translation>Pesajes</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="239"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="273"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="240"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="243"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="247"/>
        <source>Peso Vivo</source>
        <translation>Peso Vivo</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="257"/>
        <source>Estorna última pesagem</source>
        <translation>Revierte el último pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="259"/>
        <source>Altera Item da Pesagem</source>
        <translation>Modifica Ítem del Pesaje</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="268"/>
        <source>Alocação</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="282"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="284"/>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="286"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento.cpp" line="260"/>
        <source>Atenção! O usuário %1 não está no Cadastro de Funcionários. Sem esse cadastro, receber espécie não negociada e informar peso manual não são permitidos. Verifique o Cadastro de Funcionários!</source>
        <translation>¡Atención! El usuario %1 no está en el Registro de Empleados. Sin ese registro, no se permite recibir especie no negociada ni informar peso manual. ¡Verifique el Registro de Empleados!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_balanca.cpp" line="32"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="106"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El Código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="118"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Ganadero está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="144"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>¡Atención! ¡Propiedad Rural Bloqueada!<byte value="xd"/>Motivo: </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="217"/>
        <source>Atenção! Transportadora não localizada com o código informado!</source>
        <translation>¡Atención! ¡Transportista no localizado con el código informado!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="220"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Transportista está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="245"/>
        <source>Motorista não cadastrado no Sistema, verifique o cadastro de Funcionário!</source>
        <translation>¡Conductor no registrado en el Sistema, verifique el registro de Empleados!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="256"/>
        <source>Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Conductor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="322"/>
        <source>O Campo Embarque deve ser preenchido! </source>
        <translation>¡El Campo Embarque debe completarse! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="327"/>
        <source>O Campo Chegada deve ser preenchido! </source>
        <translation>¡El Campo Llegada debe completarse! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="98"/>
        <source>Atenção! A Ordem de Compra %1 já tem %2 cabeças recebidas, mais que as %3 compradas. Verifique as quantidades dos itens.</source>
        <translation>¡Atención! La Orden de Compra %1 ya tiene %2 cabezas recibidas, más que las %3 compradas. Verifique las cantidades de los ítems.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="134"/>
        <source>A espécie informada no recebimento não foi negociada na Ordem de Compra.<byte value="xd"/>Ordem de Compra: </source>
        <translation>La especie informada en la recepción no fue negociada en la Orden de Compra.<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="139"/>
        <source>Será necessário incluir esta espécie na Ordem de Compra para que o Recebimento seja efetuado!</source>
        <translation>¡Será necesario incluir esta especie en la Orden de Compra para efectuar la Recepción!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="143"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="143"/>
        <source>Deseja continuar ?</source>
        <translation>¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoDetalhe</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="41"/>
        <source>A quantidade de cabeças distribuídas nos currais não pode ultrapassar a quantidade recebida!</source>
        <translation>¡La cantidad de cabezas distribuidas en los corrales no puede superar la cantidad recibida!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="245"/>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="245"/>
        <source> está inativado no sistema!</source>
        <translation> está inactiva en el sistema!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="338"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="355"/>
        <source>O lote de abate desta ordem de compra foi fechado! A alocação de currais não pode mais ser alterada.</source>
        <translation>¡El lote de faena de esta orden de compra fue cerrado! La asignación de corrales ya no puede modificarse.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="382"/>
        <source>Este item do recebimento foi excluído por outro usuário!</source>
        <translation>¡Este ítem de la recepción fue excluido por otro usuario!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="402"/>
        <source>Este curral já possui pesagens de carcaça no seu lote de abate e não pode ser excluído!</source>
        <translation>¡Este corral ya tiene pesajes de canal en su lote de faena y no puede excluirse!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="485"/>
        <source>O número do lote não pode mais ser alterado: já existem pesagens de carcaça desta ordem de compra!</source>
        <translation>¡El número de lote ya no puede modificarse: ya existen pesajes de canal de esta orden de compra!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="523"/>
        <source>Existem alterações pendentes na Alocação de Currais! Deseja gravar? </source>
        <translation>¡Hay modificaciones pendientes en la Asignación de Corrales! ¿Desea grabar? </translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="41"/>
        <source>Peso não informado!</source>
        <translation>¡Peso no informado!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="42"/>
        <source>Não existe pesagem a estornar!</source>
        <translation>¡No hay pesaje para revertir!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="43"/>
        <source>A pesagem não pode ser estornada! Este lote já foi alocado na escala de abate</source>
        <translation>¡El pesaje no puede revertirse! Este lote ya fue asignado en la escala de faena</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="44"/>
        <source>A pesagem não pode ser estornada. Lotes já liberados para o faturamento</source>
        <translation>El pesaje no puede revertirse. Lotes ya liberados para la facturación</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="47"/>
        <source>A pesagem %1 não pode ser estornada! A pesagem %2 do item foi registrada depois dela em outra estação. As pesagens foram lidas novamente: confira antes de estornar.</source>
        <translation>¡El pesaje %1 no puede revertirse! El pesaje %2 del ítem fue registrado después en otra estación. Los pesajes fueron leídos nuevamente: verifique antes de revertir.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="53"/>
        <source>A pesagem %1 não pode ser estornada! Ela já foi estornada em outra estação. As pesagens foram lidas novamente: confira antes de estornar.</source>
        <translation>¡El pesaje %1 no puede revertirse! Ya fue revertido en otra estación. Los pesajes fueron leídos nuevamente: verifique antes de revertir.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="58"/>
        <source>Peso líquido negativo! O peso do grupo não pode ser menor que zero: confira a tara informada.</source>
        <translation>¡Peso neto negativo! El peso del grupo no puede ser menor que cero: verifique la tara informada.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="302"/>
        <source>Pesagem desativada. Balança não parametrizada.</source>
        <translation>Pesaje desactivado. Báscula no parametrizada.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="337"/>
        <source>Pesagem desativada. Terminal sem porta serial.</source>
        <translation>Pesaje desactivado. Terminal sin puerto serie.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="447"/>
        <source>Quantidade não informada!</source>
        <translation>¡Cantidad no informada!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="510"/>
        <source>O peso por cabeça deste grupo (%1 kg: %2 kg para %3 cabeças) está fora da faixa de %4 a %5 kg. Confirma a pesagem?</source>
        <translation>El peso por cabeza de este grupo (%1 kg: %2 kg para %3 cabezas) está fuera del rango de %4 a %5 kg. ¿Confirma el pesaje?</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="533"/>
        <source>Não é Possível Alterar o peso de uma Pesagem Automática. </source>
        <translation>No es Posible Modificar el peso de un Pesaje Automático. </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="743"/>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="744"/>
        <source> está inativado no sistema!</source>
        <translation> está inactiva en el sistema!</translation>
    </message>
</context>
<context>
    <name>zelta::ui::Dialogs</name>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="68"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="72"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="42"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="43"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="44"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>zelta::ui::WeightDisplay</name>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="103"/>
        <source>ESTÁVEL</source>
        <translation>ESTABLE</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="104"/>
        <source>EM MOVIMENTO</source>
        <translation>EN MOVIMIENTO</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="105"/>
        <source>SEM COMUNICAÇÃO</source>
        <translation>SIN COMUNICACIÓN</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="106"/>
        <source>SOBRECARGA</source>
        <translation>SOBRECARGA</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::EspecieRaca</name>
    <message>
        <location filename="../src/truck_receipt/especie_raca.cpp" line="48"/>
        <source>Atenção! Esta espécie </source>
        <translation>¡Atención! Esta especie </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/especie_raca.cpp" line="49"/>
        <source> está inativado no sistema!</source>
        <translation> está inactiva en el sistema!</translation>
    </message>
</context>
</TS>
