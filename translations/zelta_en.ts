<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>zelta::accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="63"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="64"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="65"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="66"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="67"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="67"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="89"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="90"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="92"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="129"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="134"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location filename="../src/accounting/processar_contabilizacao_inconsistencia.cpp" line="150"/>
        <source>Nenhuma impressora padrão instalada nesta estação: o relatório não foi impresso.</source>
        <translation>No default printer is installed on this workstation: the report was not printed.</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="25"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="26"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="27"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="28"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="29"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Shows the selected item&apos;s details</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="30"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="31"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query&apos;s data</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="32"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../src/framework/consult_form5.cpp" line="33"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Shows the query&apos;s chart</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="62"/>
        <location filename="../src/framework/detail_grid5.cpp" line="68"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="63"/>
        <source>Gravar e inserir um registro</source>
        <translation>Saves and inserts a record</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="64"/>
        <location filename="../src/framework/detail_grid5.cpp" line="69"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="65"/>
        <source>Gravar e fechar a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="66"/>
        <location filename="../src/framework/detail_grid5.cpp" line="70"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="67"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="71"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="72"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="73"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="128"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../src/framework/detail_grid5.cpp" line="267"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="75"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="76"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="77"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="78"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="79"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="80"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="81"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="82"/>
        <location filename="../src/framework/entry_grid5.cpp" line="84"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="83"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="85"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="86"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="87"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="88"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="89"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="90"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/entry_grid5.cpp" line="146"/>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Erro</name>
    <message>
        <location filename="../src/framework/erro.cpp" line="116"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="117"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="118"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/framework/erro.cpp" line="119"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="103"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="104"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="105"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="106"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="107"/>
        <location filename="../src/framework/filtro_global2.cpp" line="111"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="108"/>
        <location filename="../src/framework/filtro_global2.cpp" line="112"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="109"/>
        <location filename="../src/framework/filtro_global2.cpp" line="113"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="110"/>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="114"/>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="148"/>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="148"/>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location filename="../src/framework/filtro_global2.cpp" line="151"/>
        <location filename="../src/framework/filtro_global2.cpp" line="180"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="124"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="125"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="126"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="127"/>
        <location filename="../src/framework/pesquisa_global5.cpp" line="133"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="128"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="129"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="130"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="131"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="132"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="134"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="135"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/framework/pesquisa_global5.cpp" line="136"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>zelta::framework::TF_Single_Form5</name>
    <message>
        <location filename="../src/framework/single_form5.cpp" line="24"/>
        <location filename="../src/framework/single_form5.cpp" line="26"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/framework/single_form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>zelta::net::HttpWaitIndicator</name>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="26"/>
        <source>Aguarde</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="39"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/platform/net/http_wait_indicator.cpp" line="62"/>
        <source>Aguardando resposta de %1… %2 s</source>
        <translation>Waiting for a reply from %1… %2 s</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TCF_OrdemCompraDetalheNFP</name>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="79"/>
        <source>Notas Fiscais dos Produtores</source>
        <translation>Producer Invoices</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="122"/>
        <source>Documento Fiscal</source>
        <translation>Tax Document</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="144"/>
        <source>Modelo Documento</source>
        <translation>Document Model</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="146"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="256"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="148"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="150"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="152"/>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="154"/>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="156"/>
        <source>Chave de Acesso</source>
        <translation>Access Key</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="158"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="259"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="160"/>
        <source>Valor ICMS Frete</source>
        <translation>Freight ICMS Value</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="167"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="197"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="171"/>
        <source>Pesquisa Pecuarista</source>
        <translation>Search Rancher</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="174"/>
        <source>Pesquisa Propriedade Rural</source>
        <translation>Search Rural Property</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="177"/>
        <source>Pesquisa Natureza Operação</source>
        <translation>Search Operation Type</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="198"/>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="199"/>
        <source>Natureza Operação</source>
        <translation>Operation Type</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="200"/>
        <source>Base Cálculo ICMS</source>
        <translation>ICMS Tax Base</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="202"/>
        <source>Alíquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="204"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="262"/>
        <source>Valor ICMS</source>
        <translation>ICMS Value</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="212"/>
        <source>Timbrado</source>
        <translation>Stamped Form</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="221"/>
        <source>Número Timbrado</source>
        <translation>Stamped Form Number</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="223"/>
        <source>Validade</source>
        <translation>Valid Until</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="225"/>
        <source>Forma Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="239"/>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="240"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="280"/>
        <source>Atestados Sanitários</source>
        <translation>Health Certificates</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="244"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="244"/>
        <source>Inclui Itens na NFP</source>
        <translation>Adds Items to the Producer Invoice</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="245"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="245"/>
        <source>Altera Itens na NFP</source>
        <translation>Changes Items of the Producer Invoice</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="246"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="246"/>
        <source>Exclui Itens na NFP</source>
        <translation>Deletes Items of the Producer Invoice</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="247"/>
        <source>&amp;Gerar Itens </source>
        <translation>&amp;Generate Items </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="247"/>
        <source>Gera os itens pelos animais recebidos</source>
        <translation>Generates the items from the animals received</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="255"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="277"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="257"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="258"/>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="260"/>
        <source>Base Cálculo</source>
        <translation>Tax Base</translation>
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
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="268"/>
        <source>Adiciona Atestado Sanitário</source>
        <translation>Adds a Health Certificate</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="269"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="287"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="269"/>
        <source>Modifica Atestado Sanitário</source>
        <translation>Changes the Health Certificate</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="270"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="289"/>
        <source>Grava</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="270"/>
        <source>Grava Atestado Sanitário</source>
        <translation>Saves the Health Certificate</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="271"/>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="291"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/c_ordem_compra_detalhe_nfp.cpp" line="271"/>
        <source>Exclui Atestado Sanitário</source>
        <translation>Deletes the Health Certificate</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TF_OrdemCompraDetalheNFP</name>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="81"/>
        <source>O campo &quot;%1&quot; aceita apenas números inteiros: %2 não pode ser gravado.</source>
        <translation>The field &quot;%1&quot; takes whole numbers only: %2 cannot be saved.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="82"/>
        <source>O campo &quot;%1&quot; aceita no máximo %2 casas decimais: %3 não pode ser gravado.</source>
        <translation>The field &quot;%1&quot; takes at most %2 decimal places: %3 cannot be saved.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="313"/>
        <source> Verifique em parâmetros Compra Gado Aba &quot;Faturamento&quot; - &quot;Natureza da Operação / Categoria&quot; - &quot;Faturamento Entrada&quot; - &quot;Natureza Operação&quot;.</source>
        <translation> Check the Cattle Purchase parameters, tab &quot;Billing&quot; - &quot;Operation Type / Category&quot; - &quot;Inbound Billing&quot; - &quot;Operation Type&quot;.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="319"/>
        <source>Natureza Operação Fora do Estado não esta parametrizada!</source>
        <translation>The Out-of-State Operation Type is not set up!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="322"/>
        <source>Natureza Operação Dentro do Estado não parametrizada!</source>
        <translation>The In-State Operation Type is not set up!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="350"/>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="603"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Rancher is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="354"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The selected Code is not a valid rancher! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="370"/>
        <source>Não existe Propriedade Rural cadastrada para o Pecuarista! </source>
        <translation>There is no Rural Property registered for the Rancher! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="438"/>
        <source>Número Timbrado inválido ou não cadastrado! Por favor, verifique!</source>
        <translation>Stamped Form Number invalid or not registered! Please check!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="509"/>
        <source>Propriedade Rural inválida para o Pecuarista informado ! </source>
        <translation>Rural Property invalid for the given Rancher! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="515"/>
        <source>O modelo do documento fiscal deve ser informado ! </source>
        <translation>The tax document model must be given! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="519"/>
        <source>O número do documento fiscal deve ser informado ! </source>
        <translation>The tax document number must be given! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="523"/>
        <source>O valor do documento fiscal deve ser informado ! </source>
        <translation>The tax document value must be given! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="534"/>
        <source>Grupo de ICMS não cadastrado para Natureza Operação </source>
        <translation>ICMS Group not registered for Operation Type </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="535"/>
        <source> e região da propriedade rural! Verifique o cadastro de Grupo de ICMS. </source>
        <translation> and the rural property&apos;s region! Check the ICMS Group register. </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="545"/>
        <source>A chave de acesso deve ser informada quando espécie for NFe! </source>
        <translation>The access key must be given when the type is NFe! </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="566"/>
        <source>O CNPJ </source>
        <translation>The CNPJ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="567"/>
        <source> informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade </source>
        <translation> given in the access key differs from the CNPJ/CPF registered for the Rural property or Entity </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="587"/>
        <source>O Número do Timbrado não foi informado! Por favor, verifique!</source>
        <translation>The Stamped Form Number was not given! Please check!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="594"/>
        <source>A Data de Emissão da Nota (</source>
        <translation>The Invoice Issue Date (</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="595"/>
        <source>) é Maior que a Data de Validade (</source>
        <translation>) is later than the Expiry Date (</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="596"/>
        <source>) do Número do Timbrado! Por favor, verifique!</source>
        <translation>) of the Stamped Form Number! Please check!</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="613"/>
        <source>Não é possível excluir esta nota pois existem itens informados na mesma! Por favor, exclua-os e tente novamente!</source>
        <translation>This invoice cannot be deleted because it has items! Please delete them and try again.</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="628"/>
        <source>O Total dos Itens (R$ </source>
        <translation>The Items Total (R$ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="629"/>
        <source>) não confere com o Valor Total da Nota (R$ </source>
        <translation>) does not match the Invoice Total Value (R$ </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="772"/>
        <source>O Atestado Sanitário &quot;%1&quot; não foi excluído: %2</source>
        <translation>The Health Certificate &quot;%1&quot; was not deleted: %2</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp.cpp" line="773"/>
        <source>O Atestado Sanitário &quot;%1&quot; não foi gravado e foi retirado da lista: %2</source>
        <translation>The Health Certificate &quot;%1&quot; was not saved and was removed from the list: %2</translation>
    </message>
</context>
<context>
    <name>zelta::producer_invoice::TF_OrdemCompraDetalheNFPItem</name>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="43"/>
        <source>Itens das Notas Fiscais dos Produtores</source>
        <translation>Producer Invoice Items</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="58"/>
        <source>Pesquisa Código dos Produtos</source>
        <translation>Search Product Code</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="79"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="80"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="81"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="82"/>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="83"/>
        <source>Base Cálculo ICMS</source>
        <translation>ICMS Tax Base</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="84"/>
        <source>Alíquota ICMS</source>
        <translation>ICMS Rate</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="85"/>
        <source>Valor ICMS</source>
        <translation>ICMS Value</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="86"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="144"/>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! This species </translation>
    </message>
    <message>
        <location filename="../src/producer_invoice/u_ordem_compra_detalhe_nfp_item.cpp" line="144"/>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_Login</name>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="11"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="13"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the User&apos;s name and Password</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="22"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="23"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_login.cpp" line="29"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGado</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="40"/>
        <source>Recebimento do Gado</source>
        <translation>Cattle Receiving</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="55"/>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detail</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="69"/>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="73"/>
        <source>Data do Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="96"/>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="96"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="97"/>
        <source>Assessor Pecuário</source>
        <translation>Livestock Agent</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="97"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="98"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="98"/>
        <source>Qtde Receber</source>
        <translation>Qty to Receive</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="99"/>
        <source>Qtde Recebida</source>
        <translation>Qty Received</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="99"/>
        <source>Seq Abate</source>
        <translation>Slaughter Seq</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="119"/>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="125"/>
        <source>Ordens de Compra Recebidas</source>
        <translation>Purchase Orders Received</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="127"/>
        <source>Ordens de Compra não Recebidas</source>
        <translation>Purchase Orders not Received</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>A Receber</source>
        <translation>To Receive</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="140"/>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Machos</source>
        <translation>Males</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Fêmeas</source>
        <translation>Females</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado.cpp" line="146"/>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGadoDetalhe</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="61"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="62"/>
        <source>Modifica</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="63"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="142"/>
        <source>Detalhes do Recebimento do Gado</source>
        <translation>Cattle Receiving Details</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="177"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="178"/>
        <source>Fechar Recebimento Gado</source>
        <translation>Close Cattle Receiving</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="183"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="184"/>
        <source>Recebimento</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="185"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="317"/>
        <source>Notas Fiscais</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="203"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="308"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="203"/>
        <source>Assessor Pecuário</source>
        <translation>Livestock Agent</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="204"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="204"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="280"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="205"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="205"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="206"/>
        <source>KM Asfalto</source>
        <translation>KM Paved</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="206"/>
        <source>KM Terra</source>
        <translation>KM Dirt</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="207"/>
        <source>KM Total</source>
        <translation>KM Total</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="226"/>
        <source>Abertura</source>
        <translation>Opened</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="227"/>
        <source>Fechamento</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="228"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="229"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="230"/>
        <source>Comprador</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="246"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="270"/>
        <source>Inclui Recebimento do Gado</source>
        <translation>Adds a Cattle Receipt</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="247"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="271"/>
        <source>Altera Recebimento do Gado</source>
        <translation>Changes the Cattle Receipt</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="248"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="272"/>
        <source>Exclui Recebimento do Gado</source>
        <translation>Deletes the Cattle Receipt</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="249"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Print Weighing Ticket</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="250"/>
        <source>Imprimir &amp;Ticket</source>
        <translation>Print &amp;Ticket</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Km Rodado</source>
        <translation>Km Driven</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Data Embarque</source>
        <translation>Loading Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Data Chegada</source>
        <translation>Arrival Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="253"/>
        <source>Quantidade Bovino</source>
        <translation>Cattle Head Count</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="256"/>
        <source>Peso Digitado</source>
        <translation>Typed Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="258"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="283"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="281"/>
        <source>Conferente</source>
        <translation>Checker</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="282"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="283"/>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="292"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="318"/>
        <source>Machos</source>
        <translation>Males</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="293"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="319"/>
        <source>Fêmeas</source>
        <translation>Females</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="294"/>
        <source>Total do Gado</source>
        <translation>Cattle Total</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="295"/>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="296"/>
        <source>Média(Peso)</source>
        <translation>Average(Weight)</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="304"/>
        <source>Inclui Nota Fiscal </source>
        <translation>Adds an Invoice </translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="305"/>
        <source>Altera Nota Fiscal</source>
        <translation>Changes the Invoice</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="306"/>
        <source>Exclui Nota Fiscal</source>
        <translation>Deletes the Invoice</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="309"/>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="320"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe.cpp" line="311"/>
        <source>Valor ICMS</source>
        <translation>ICMS Value</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TCF_RecebimentoGadoDetalhePesagem</name>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="38"/>
        <source>Recebimento Gado Detalhe Pesagem</source>
        <translation>Cattle Receiving Truck Weighing</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="42"/>
        <source>Configurar</source>
        <translation>Set Up</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="57"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="60"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="65"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="70"/>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="71"/>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="80"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tare</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="81"/>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="94"/>
        <source> Pesagem</source>
        <translation> Weighing</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="105"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="108"/>
        <source>Balanceiro</source>
        <translation>Weighmaster</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="110"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="116"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="141"/>
        <source>Distância Percorrida</source>
        <translation>Distance Driven</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="143"/>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="144"/>
        <source>Embarque</source>
        <translation>Loading</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="146"/>
        <source>Chegada</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="148"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="150"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../src/receiving/c_recebimento_gado_detalhe_pesagem.cpp" line="152"/>
        <source>Qtde Bovino</source>
        <translation>Cattle Qty</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_LoginOrdemCompra</name>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="43"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="46"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="77"/>
        <source>Senha e usuário não combinam !</source>
        <translation>User and password do not match!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_login_ordem_compra.cpp" line="81"/>
        <source>Não foi possível conectar ao servidor de banco de dados para conferir a senha. Verifique a rede e tente novamente.</source>
        <translation>Could not connect to the database server to check the password. Check the network and try again.</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoConferenciaDocumentacao</name>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="58"/>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="362"/>
        <source>Erro ao Abrir o Cartão de Assinatura!</source>
        <translation>Error opening the Signature Card!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="75"/>
        <source>Conferência Cartão de Assinatura x Documentação Recebida</source>
        <translation>Signature Card Check x Documents Received</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="98"/>
        <source>&amp;Visualizar Cartão de Assinatura</source>
        <translation>&amp;View Signature Card</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="99"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Shows the query chart</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="114"/>
        <source>ID Ordem Compra</source>
        <translation>Purchase Order ID</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="115"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="116"/>
        <source>Cartão de Assinatura</source>
        <translation>Signature Card</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="117"/>
        <source>Conferido por</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="118"/>
        <source>Data Conferência</source>
        <translation>Check Date</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="121"/>
        <source>Responsável Legal</source>
        <translation>Legal Representative</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="127"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="128"/>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="131"/>
        <source>Recusar Documentação</source>
        <translation>Refuse Documents</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="142"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="147"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="149"/>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="188"/>
        <source>O fornecedor </source>
        <translation>The supplier </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="189"/>
        <source> não possui Cartão de Assinatura Vigente! Verifique o Cadastro de Entidades - Pecuarista!</source>
        <translation> has no valid Signature Card! Check the Entity Register - Rancher!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="225"/>
        <source>Informe o Nome do Responsável Legal!</source>
        <translation>Give the Legal Representative&apos;s Name!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="233"/>
        <source>Informe o CPF do Responsável Legal!</source>
        <translation>Give the Legal Representative&apos;s CPF!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="240"/>
        <source>CPF inválido !</source>
        <translation>Invalid CPF!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="246"/>
        <source>Informe o motivo da recusa!</source>
        <translation>Give the reason for refusal!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="329"/>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="338"/>
        <source>Cartão de Assinatura não anexado! Verifique.</source>
        <translation>Signature Card not attached! Check.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="346"/>
        <source>O Cartão de Assinatura &quot;</source>
        <translation>The Signature Card &quot;</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="347"/>
        <source>&quot; não é um documento ou imagem que possa ser aberto (PDF, PNG ou JPG).</source>
        <translation>&quot; is not a document or image that can be opened (PDF, PNG or JPG).</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="368"/>
        <source>um leitor de PDF</source>
        <translation>a PDF reader</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="369"/>
        <source>um visualizador de imagens (%1)</source>
        <translation>an image viewer (%1)</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_conferencia_documentacao.cpp" line="371"/>
        <source>Erro ao Abrir o Cartão de Assinatura! Esta estação não tem programa para abrir arquivos %1: peça a instalação de %2.</source>
        <translation>Error opening the Signature Card! This workstation has no program to open %1 files: ask for %2 to be installed.</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGado</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado.cpp" line="70"/>
        <source>Operação não permitida! O sistema está configurado para utilizar lotes reservados por pecuarista e para isso é preciso utilizar o novo cadastro de Recebimentos de Animais!</source>
        <translation>Operation not allowed! The system is set up to use lots reserved per rancher, which needs the new Animal Receiving register!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado.cpp" line="85"/>
        <source>Atenção! Para utilizar esta tela é necessario que o parametro &quot;Utiliza Ordem Recebimento&quot; nas Configurações do Sistema seja igual a zero&quot;!</source>
        <translation>Attention! To use this screen the parameter &quot;Utiliza Ordem Recebimento&quot; in the System Settings must be zero&quot;!</translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGadoDetalhe</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="59"/>
        <source>Detalhes do Recebimento de Gado</source>
        <translation>Cattle Receiving Details</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="120"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="197"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="155"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="120"/>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="121"/>
        <source>Fechar Recebimento Gado</source>
        <translation>Close Cattle Receiving</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="121"/>
        <source>Reabrir Recebimento Gado</source>
        <translation>Reopen Cattle Receiving</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="456"/>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="189"/>
        <source>Operação não permitida! A Ordem de Compra não foi encontrada.</source>
        <translation>Operation not allowed! The Purchase Order was not found.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="509"/>
        <source>A Propriedade Rural não é do Pecuarista Informado!</source>
        <translation>The Rural Property does not belong to the given Rancher!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="515"/>
        <source>Atenção! Distância &quot;KM&quot; não informada no Cadastro de Propriedade Rural! Por favor, verifique.</source>
        <translation>Attention! Distance &quot;KM&quot; not given in the Rural Property Register! Please check.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="553"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Rancher is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="564"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Carrier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="576"/>
        <source>Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Driver is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="584"/>
        <source>Flag de Fornecedor diferente da OC foi marcada! O Pecuarista não pode ser o mesmo informado na OC!</source>
        <translation>The Supplier-differs-from-PO flag is set! The Rancher cannot be the one given in the PO!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="593"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>Attention! Rural Property Blocked!<byte value="xd"/>Reason: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="605"/>
        <source>Operação não permitida! Data de Emissão Inválida, Verifique!</source>
        <translation>Operation not allowed! Invalid Issue Date, Check!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="612"/>
        <source>Operação não permitida! Data de Embarque Inválida, Verifique!</source>
        <translation>Operation not allowed! Invalid Loading Date, Check!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="618"/>
        <source>Operação não permitida! Data de Chegada Inválida, Verifique!</source>
        <translation>Operation not allowed! Invalid Arrival Date, Check!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="633"/>
        <source>Operação não permitida! O fornecedor do recebimento desta Ordem de Compra foi informado em outra estação. Feche a tela e abra a ordem novamente.</source>
        <translation>Operation not allowed! The supplier of this Purchase Order&apos;s receipt was given at another workstation. Close the screen and open the order again.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="647"/>
        <source>Operação não permitida! A pesagem em edição não é a deste recebimento.</source>
        <translation>Operation not allowed! The weighing being edited is not this receipt&apos;s.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="683"/>
        <source>Atenção! Placa ou UF Placa do Veículo não informados</source>
        <translation>Attention! Vehicle Plate or Plate State not given</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="687"/>
        <source>Atenção! Veículo não Localizado com a Placa Informada: </source>
        <translation>Attention! No Vehicle found with the given Plate: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="691"/>
        <source>Atenção! Veículo não Possui Carimbo Recepção Informado! Verifique o Veículo: </source>
        <translation>Attention! The Vehicle has no Receiving Stamp! Check the Vehicle: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="696"/>
        <source>Atenção! Motorista não Informado!</source>
        <translation>Attention! Driver not given!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe.cpp" line="700"/>
        <source>Atenção! Veículo encontra-se Inativo no sistema. Verifique!</source>
        <translation>Attention! The Vehicle is Inactive in the system. Check!</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="50"/>
        <source>Erro ao comunicar com o WebHooks <byte value="xd"/></source>
        <translation>Error talking to the WebHooks <byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="87"/>
        <source>pode ter ficado</source>
        <translation>may have stayed</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="87"/>
        <source>continua</source>
        <translation>stays</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="90"/>
        <source>O WebHooks %1 com o fechamento do recebimento da ordem %2 (%3 nota(s) fiscal(is)), que foi desfeito no banco de dados: a exclusão enviada não foi aceita. Verifique o log de integração.
%4</source>
        <translation>The WebHooks %1 with the closing of the receipt of order %2 (%3 invoice(s)), which was undone in the database: the deletion sent was not accepted. Check the integration log.
%4</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="93"/>
        <source>O WebHooks %1 sem o recebimento da ordem %2 (%3 nota(s) fiscal(is)), cuja reabertura foi desfeita no banco de dados: o reenvio não foi aceito. Verifique o log de integração.
%4</source>
        <translation>The WebHooks %1 without the receipt of order %2 (%3 invoice(s)), whose reopening was undone in the database: sending it again was not accepted. Check the integration log.
%4</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="102"/>
        <source>Não foi possível saber se o fechamento do recebimento da ordem %1 foi gravado: a conexão com o banco de dados foi interrompida durante a confirmação.</source>
        <translation>Could not tell whether the closing of the receipt of order %1 was saved: the database connection was lost during the commit.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="105"/>
        <source>Não foi possível saber se a reabertura do recebimento da ordem %1 foi gravada: a conexão com o banco de dados foi interrompida durante a confirmação.</source>
        <translation>Could not tell whether the reopening of the receipt of order %1 was saved: the database connection was lost during the commit.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="109"/>
        <source>do fechamento</source>
        <translation>of the closing</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="109"/>
        <source>da reabertura</source>
        <translation>of the reopening</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="111"/>
        <source> A TervantaAPI e o WebHooks já foram avisados %1, e nada foi desfeito neles.</source>
        <translation> The TervantaAPI and the WebHooks were already told %1, and nothing was undone there.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="113"/>
        <source> A TervantaAPI já foi avisada %1, e nada foi desfeito nela.</source>
        <translation> The TervantaAPI was already told %1, and nothing was undone there.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="115"/>
        <source> O WebHooks já foi avisado %1, e nada foi desfeito nele.</source>
        <translation> The WebHooks was already told %1, and nothing was undone there.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="116"/>
        <source> Confira a situação da ordem antes de repetir a operação.

</source>
        <translation> Check the order&apos;s status before repeating the operation.

</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="161"/>
        <source>Confirma o Fechamento do Recebimento Gado?</source>
        <translation>Confirm closing the Cattle Receiving?</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="162"/>
        <source>Confirma a Reabertura do Recebimento Gado?</source>
        <translation>Confirm reopening the Cattle Receiving?</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="195"/>
        <source>Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi fechado em outra estação.</source>
        <translation>Operation not allowed! The Cattle Receiving of this Purchase Order was already closed at another workstation.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="200"/>
        <source>Operação não permitida! O Recebimento Gado desta Ordem de Compra já foi reaberto em outra estação.</source>
        <translation>Operation not allowed! The Cattle Receiving of this Purchase Order was already reopened at another workstation.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_fechamento.cpp" line="236"/>
        <source>A TervantaAPI não aceitou o %1 do recebimento da ordem %2.</source>
        <translation>The TervantaAPI did not accept the %1 of the receipt of order %2.</translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_notas.cpp" line="137"/>
        <source>Atenção! Operação não Permitida, esta nota de produtor esta referenciada em uma nota de suprimentos. Nota Entrada: </source>
        <translation>Attention! Operation not Allowed, this producer invoice is referenced by a supplies invoice. Entry Invoice: </translation>
    </message>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_notas.cpp" line="141"/>
        <source>. Para continuar com a operação, exclua o vinculo pelo programa de Notas de Entrada. </source>
        <translation>. To go on, remove the link in the Entry Invoices program. </translation>
    </message>
</context>
<context>
    <name>zelta::receiving::TF_RecebimentoGadoDetalhePesagem</name>
    <message>
        <location filename="../src/receiving/u_recebimento_gado_detalhe_pesagem.cpp" line="95"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>zelta::report::MatrixPreviewDialog</name>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="132"/>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="147"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zelta::report::MatrixSetupDialog</name>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="44"/>
        <source>Configurar Impressão</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="49"/>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="86"/>
        <source>Impressora %1</source>
        <translation>Printer %1</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="50"/>
        <source>Dispositivo (impressora USB, paralela ou serial)</source>
        <translation>Device (USB, parallel or serial printer)</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="51"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="52"/>
        <source>Visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="57"/>
        <source>Destino:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="58"/>
        <source>Caminho:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="59"/>
        <source>Cópias:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="121"/>
        <source>Informe o dispositivo.</source>
        <translation>Give the device.</translation>
    </message>
    <message>
        <location filename="../src/platform/report/matrix_dialogs.cpp" line="122"/>
        <source>Informe o arquivo.</source>
        <translation>Give the file.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::LeituraBalanca</name>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="307"/>
        <source>A comunicação com a balança foi perdida! Verifique a balança e tente novamente.</source>
        <translation>Communication with the scale was lost! Check the scale and try again.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="309"/>
        <source>Nenhum peso foi lido da balança! Verifique se a balança está ligada e tente novamente.</source>
        <translation>No weight was read from the scale! Check that the scale is on and try again.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="311"/>
        <source>A balança não envia peso há mais de %1 segundos! Verifique a balança e tente novamente.</source>
        <translation>The scale has sent no weight for more than %1 seconds! Check the scale and try again.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="314"/>
        <source>A balança está em sobrecarga! O peso passa da capacidade da balança e não pode ser registrado.</source>
        <translation>The scale is overloaded! The weight exceeds the scale&apos;s capacity and cannot be recorded.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="317"/>
        <source>O peso da balança não está estável! Aguarde a estabilização e tente novamente.</source>
        <translation>The scale&apos;s weight is not stable! Wait for it to settle and try again.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="319"/>
        <source>O peso da balança está negativo! Um peso negativo não pode ser registrado.</source>
        <translation>The scale&apos;s weight is negative! A negative weight cannot be recorded.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="322"/>
        <source>A balança está sem peso! Verifique a balança e tente novamente.</source>
        <translation>The scale shows no weight! Check the scale and try again.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::PesagemBrutoTara</name>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="26"/>
        <source>Problemas com a balança! Verifique ou tente novamente!</source>
        <translation>Problems with the scale! Check it or try again!</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="27"/>
        <source>Atenção! Balança não parametrizada, verifique as Parametrizações da Estação em Parâmetros da Produção!</source>
        <translation>Attention! Scale not set up, check the Workstation Settings in the Production Parameters!</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="379"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="380"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="381"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="427"/>
        <source>&apos;%1&apos; não é um valor numérico válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="430"/>
        <source>Não foi possível apagar o arquivo de peso &quot;%1&quot;: %2</source>
        <translation>Could not delete the weight file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="456"/>
        <source>Nenhum peso foi lido da balança!</source>
        <translation>No weight was read from the scale!</translation>
    </message>
    <message>
        <location filename="../src/scale/pesagem_bruto_tara.cpp" line="462"/>
        <source>Esta leitura da balança já foi usada nesta pesagem! Aguarde uma nova leitura e tente novamente.</source>
        <translation>This scale reading was already used in this weighing! Wait for a new reading and try again.</translation>
    </message>
</context>
<context>
    <name>zelta::scale::PortaBalanca</name>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="76"/>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.
Contact technical support!</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="77"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the Scale is on and connected to the Workstation!</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="81"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured Communication Port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="85"/>
        <source>Balança desconectada: a porta &quot;%1&quot; deixou de existir ou de responder. O peso lido antes não vale mais.</source>
        <translation>Scale disconnected: the port &quot;%1&quot; is gone or no longer answers. The weight read before no longer counts.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="90"/>
        <source>Balança sem comunicação: nenhum peso recebido há %1 s. O peso lido antes não vale mais.</source>
        <translation>Scale not communicating: no weight received for %1 s. The weight read before no longer counts.</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="95"/>
        <source>Sem comunicação com a balança &quot;%1&quot;. O peso lido antes não vale mais.
</source>
        <translation>No communication with the scale &quot;%1&quot;. The weight read before no longer counts.
</translation>
    </message>
    <message>
        <location filename="../src/scale/porta_balanca.cpp" line="100"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>Could not open the communication port &quot;</translation>
    </message>
</context>
<context>
    <name>zelta::serial::SerialSettingsDialog</name>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="39"/>
        <source>Configuração da Porta Serial</source>
        <translation>Serial Port Setup</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="57"/>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="58"/>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="59"/>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="60"/>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="61"/>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="63"/>
        <source>Nenhum</source>
        <translation>None</translation>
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
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="74"/>
        <source>Predefinição</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="75"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="76"/>
        <source>Velocidade</source>
        <translation>Baud Rate</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="77"/>
        <source>Bits de dados</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="78"/>
        <source>Bits de parada</source>
        <translation>Stop Bits</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="79"/>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <location filename="../src/platform/serial/serial_settings_dialog.cpp" line="80"/>
        <source>Controle de fluxo</source>
        <translation>Flow Control</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimento</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="81"/>
        <source>Controle Recebimento Gado</source>
        <translation>Cattle Receiving Control</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="87"/>
        <source>Configurar</source>
        <translation>Set Up</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="97"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="168"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="98"/>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="99"/>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="111"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="114"/>
        <source>Fornecedor Ordem de Compra (Faturamento)</source>
        <translation>Purchase Order Supplier (Billing)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="123"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="148"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="126"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="152"/>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="137"/>
        <source>Fornecedor Diferente da Ordem de Compra</source>
        <translation>Supplier Differs from the Purchase Order</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="178"/>
        <source>Tempo Viagem</source>
        <translation>Travel Time</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="182"/>
        <source>Conferente</source>
        <translation>Checker</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="202"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="205"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="210"/>
        <source>Peso &amp;Bruto</source>
        <translation>&amp;Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="210"/>
        <source>Ler o peso bruto</source>
        <translation>Read the gross weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="216"/>
        <source>         &amp;Tara</source>
        <translation>         &amp;Tare</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="216"/>
        <source>Ler a tara</source>
        <translation>Read the tare</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="224"/>
        <source> Pesagem</source>
        <translation> Weighing</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="225"/>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="225"/>
        <source>Imprimir Ticket da Pesagem</source>
        <translation>Print Weighing Ticket</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="232"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="235"/>
        <source>Balanceiro</source>
        <translation>Weighmaster</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="240"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="262"/>
        <source>Pesquisa Transportadora</source>
        <translation>Search Carrier</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="264"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="301"/>
        <source>Carimbo</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="316"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="320"/>
        <source>Placa / UF</source>
        <translation>Plate / State</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="324"/>
        <source>Tipo Frota</source>
        <translation>Fleet Type</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="328"/>
        <source>Meio de Transporte</source>
        <translation>Means of Transport</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="330"/>
        <source>Distância Percorrida</source>
        <translation>Distance Driven</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="332"/>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="333"/>
        <source>Embarque</source>
        <translation>Loading</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="335"/>
        <source>Chegada</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="337"/>
        <source>Tempo de Viagem</source>
        <translation>Travel Time</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="339"/>
        <source>Minuta</source>
        <translation>Waybill</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="351"/>
        <source>Itens Recebidos</source>
        <translation>Items Received</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="354"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="354"/>
        <source>Inclui Item no Controle de Recebimento do Gado</source>
        <translation>Adds an Item to the Cattle Receiving Control</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="355"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="355"/>
        <source>Altera Item no Controle de Recebimento do Gado</source>
        <translation>Changes the Item in the Cattle Receiving Control</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="356"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="356"/>
        <source>Exclui Item no Controle de Recebimento do Gado</source>
        <translation>Deletes the Item from the Cattle Receiving Control</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="362"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="363"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="364"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="367"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="369"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento.cpp" line="371"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimentoDetalhe</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="54"/>
        <source>Itens do Recebimento Gado</source>
        <translation>Cattle Receiving Items</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="71"/>
        <source>Pesquisa Espécie de Gado</source>
        <translation>Search Cattle Species</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="78"/>
        <source>Pesquisa Raça</source>
        <translation>Search Breed</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="95"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="97"/>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="101"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="133"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="107"/>
        <source>Alocação</source>
        <translation>Pen Allocation</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="111"/>
        <source>Inclui Alocação Curral</source>
        <translation>Adds a Pen Allocation</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="111"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="112"/>
        <source>Exclui Alocação Curral</source>
        <translation>Deletes the Pen Allocation</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="112"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="113"/>
        <source>Altera Alocação Curral</source>
        <translation>Changes the Pen Allocation</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="114"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="120"/>
        <source>Local</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="121"/>
        <source>Vivos</source>
        <translation>Alive</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="122"/>
        <source>Mortos</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="123"/>
        <source>Rejeitados</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="124"/>
        <source>Emergência</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="125"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="127"/>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="131"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="132"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TCF_RecebimentoGadoDetalheRecebimentoPesagem</name>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="89"/>
        <source>Itens do Recebimento de Matéria Prima</source>
        <translation>Raw Material Receiving Items</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="115"/>
        <source>Configurar</source>
        <translation>Set Up</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="133"/>
        <source>Pesquisa Espécie de Gado</source>
        <translation>Search Cattle Species</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="142"/>
        <source>Pesquisa Raça</source>
        <translation>Search Breed</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="148"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="152"/>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="161"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="167"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="173"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="173"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="186"/>
        <source>Local (F9)</source>
        <translation>Pen (F9)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="193"/>
        <source>Tara (F8)</source>
        <translation>Tare (F8)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="195"/>
        <source>Quantidade(F7)</source>
        <translation>Quantity(F7)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="197"/>
        <source>Peso (F6)</source>
        <translation>Weight (F6)</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="209"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="274"/>
        <source>Vivos</source>
        <translation>Alive</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="210"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="274"/>
        <source>Mortos</source>
        <translation>Dead</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="211"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="275"/>
        <source>Rejeitados</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="212"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="276"/>
        <source>Emergência</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="216"/>
        <source>Estável</source>
        <translation>Stable</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="221"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="223"/>
        <source>(F5) Confirma</source>
        <translation>(F5) Confirm</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="234"/>
        <source>Pesagens</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="239"/>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="273"/>
        <source>Local</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="240"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="243"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="247"/>
        <source>Peso Vivo</source>
        <translation>Live Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="257"/>
        <source>Estorna última pesagem</source>
        <translation>Reverses the last weighing</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="259"/>
        <source>Altera Item da Pesagem</source>
        <translation>Changes the Weighing Item</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="268"/>
        <source>Alocação</source>
        <translation>Pen Allocation</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="282"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="284"/>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/c_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="286"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento.cpp" line="260"/>
        <source>Atenção! O usuário %1 não está no Cadastro de Funcionários. Sem esse cadastro, receber espécie não negociada e informar peso manual não são permitidos. Verifique o Cadastro de Funcionários!</source>
        <translation>Attention! The user %1 is not in the Employee Register. Without it, receiving a species not negotiated and typing a weight are not allowed. Check the Employee Register!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_balanca.cpp" line="32"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="106"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The selected Code is not a valid rancher! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="118"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Rancher is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="144"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>Attention! Rural Property Blocked!<byte value="xd"/>Reason: </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="217"/>
        <source>Atenção! Transportadora não localizada com o código informado!</source>
        <translation>Attention! No Carrier found with the given code!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="220"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Carrier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="245"/>
        <source>Motorista não cadastrado no Sistema, verifique o cadastro de Funcionário!</source>
        <translation>Driver not registered in the System, check the Employee register!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="256"/>
        <source>Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Driver is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="322"/>
        <source>O Campo Embarque deve ser preenchido! </source>
        <translation>The Loading field must be filled in! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_campos.cpp" line="327"/>
        <source>O Campo Chegada deve ser preenchido! </source>
        <translation>The Arrival field must be filled in! </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="98"/>
        <source>Atenção! A Ordem de Compra %1 já tem %2 cabeças recebidas, mais que as %3 compradas. Verifique as quantidades dos itens.</source>
        <translation>Attention! Purchase Order %1 already has %2 head received, more than the %3 bought. Check the item quantities.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="134"/>
        <source>A espécie informada no recebimento não foi negociada na Ordem de Compra.<byte value="xd"/>Ordem de Compra: </source>
        <translation>The species given in the receipt was not negotiated in the Purchase Order.<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="139"/>
        <source>Será necessário incluir esta espécie na Ordem de Compra para que o Recebimento seja efetuado!</source>
        <translation>This species must be added to the Purchase Order before it can be received!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="143"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_itens.cpp" line="143"/>
        <source>Deseja continuar ?</source>
        <translation>Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoDetalhe</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="41"/>
        <source>A quantidade de cabeças distribuídas nos currais não pode ultrapassar a quantidade recebida!</source>
        <translation>The head distributed in the pens cannot exceed the quantity received!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="245"/>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! This species </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="245"/>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="338"/>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="355"/>
        <source>O lote de abate desta ordem de compra foi fechado! A alocação de currais não pode mais ser alterada.</source>
        <translation>The slaughter lot of this purchase order is closed! The pen allocation can no longer be changed.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="382"/>
        <source>Este item do recebimento foi excluído por outro usuário!</source>
        <translation>This receipt item was deleted by another user!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="402"/>
        <source>Este curral já possui pesagens de carcaça no seu lote de abate e não pode ser excluído!</source>
        <translation>This pen already has carcass weighings in its slaughter lot and cannot be deleted!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="485"/>
        <source>O número do lote não pode mais ser alterado: já existem pesagens de carcaça desta ordem de compra!</source>
        <translation>The lot number can no longer be changed: there are carcass weighings of this purchase order!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_detalhe.cpp" line="523"/>
        <source>Existem alterações pendentes na Alocação de Currais! Deseja gravar? </source>
        <translation>There are unsaved changes in the Pen Allocation! Save them? </translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimentoPesagem</name>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="41"/>
        <source>Peso não informado!</source>
        <translation>Weight not given!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="42"/>
        <source>Não existe pesagem a estornar!</source>
        <translation>There is no weighing to reverse!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="43"/>
        <source>A pesagem não pode ser estornada! Este lote já foi alocado na escala de abate</source>
        <translation>The weighing cannot be reversed! This lot is already in the slaughter schedule</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="44"/>
        <source>A pesagem não pode ser estornada. Lotes já liberados para o faturamento</source>
        <translation>The weighing cannot be reversed. Lots already released for billing</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="47"/>
        <source>A pesagem %1 não pode ser estornada! A pesagem %2 do item foi registrada depois dela em outra estação. As pesagens foram lidas novamente: confira antes de estornar.</source>
        <translation>Weighing %1 cannot be reversed! Weighing %2 of the item was recorded after it at another workstation. The weighings were read again: check before reversing.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="53"/>
        <source>A pesagem %1 não pode ser estornada! Ela já foi estornada em outra estação. As pesagens foram lidas novamente: confira antes de estornar.</source>
        <translation>Weighing %1 cannot be reversed! It was already reversed at another workstation. The weighings were read again: check before reversing.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="58"/>
        <source>Peso líquido negativo! O peso do grupo não pode ser menor que zero: confira a tara informada.</source>
        <translation>Negative net weight! The group&apos;s weight cannot be below zero: check the tare given.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="302"/>
        <source>Pesagem desativada. Balança não parametrizada.</source>
        <translation>Weighing disabled. Scale not set up.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="337"/>
        <source>Pesagem desativada. Terminal sem porta serial.</source>
        <translation>Weighing disabled. Terminal has no serial port.</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="447"/>
        <source>Quantidade não informada!</source>
        <translation>Quantity not given!</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="510"/>
        <source>O peso por cabeça deste grupo (%1 kg: %2 kg para %3 cabeças) está fora da faixa de %4 a %5 kg. Confirma a pesagem?</source>
        <translation>The weight per head of this group (%1 kg: %2 kg for %3 head) is outside the range of %4 to %5 kg. Confirm the weighing?</translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="533"/>
        <source>Não é Possível Alterar o peso de uma Pesagem Automática. </source>
        <translation>An Automatic Weighing&apos;s weight cannot be changed. </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="743"/>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! This species </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/u_recebimento_gado_detalhe_recebimento_pesagem.cpp" line="744"/>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
</context>
<context>
    <name>zelta::ui::Dialogs</name>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="68"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="72"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="42"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="43"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/dialogs.cpp" line="44"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>zelta::ui::WeightDisplay</name>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="103"/>
        <source>ESTÁVEL</source>
        <translation>STABLE</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="104"/>
        <source>EM MOVIMENTO</source>
        <translation>MOVING</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="105"/>
        <source>SEM COMUNICAÇÃO</source>
        <translation>NO COMMUNICATION</translation>
    </message>
    <message>
        <location filename="../src/platform/ui/weight_display.cpp" line="106"/>
        <source>SOBRECARGA</source>
        <translation>OVERLOAD</translation>
    </message>
</context>
<context>
    <name>zelta::truck_receipt::EspecieRaca</name>
    <message>
        <location filename="../src/truck_receipt/especie_raca.cpp" line="48"/>
        <source>Atenção! Esta espécie </source>
        <translation>Attention! This species </translation>
    </message>
    <message>
        <location filename="../src/truck_receipt/especie_raca.cpp" line="49"/>
        <source> está inativado no sistema!</source>
        <translation> is inactive in the system!</translation>
    </message>
</context>
</TS>
