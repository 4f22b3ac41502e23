/*
 * Builds and holds the tables that pair dataset columns with JSON members for traceability,
 * carcass and boleto documents. carregarMapasJson fills a fresh TMapasJson through the two group
 * loaders and only then places it in the single registry, which mapasJson hands out as a borrowed
 * pointer. The loaders append literal entries through preencher, or through preencherChaves where
 * a list has keys alone. liberarMapasJson empties the registry again, so pointers obtained earlier
 * must not be used after it.
 */
#include "integration/mapas_json.h"

namespace zelta::integration {

namespace {

// Returns a reference to the owning pointer itself, so that loading and releasing can replace what
// it holds. As a function-local static it is created on first use and does not depend on the
// initialisation order of other files.
std::unique_ptr<TMapasJson>& registro() {
  static std::unique_ptr<TMapasJson> instancia;
  return instancia;
}

// One literal row of a table. A row written with two values gets tpString, so a type appears only
// where it differs from text.
struct Entrada {
  const char* coluna;  // nullptr or " ": no column feeds the member
  const char* membro;
  TJSONTipoCampo tipo = tpString;
};

// Appends to the map without clearing it or looking for duplicate keys. Two calls on the same map
// therefore add up, which the carcass weighing list by lot relies on.
void preencher(TMapaJson& mapa, std::initializer_list<Entrada> entradas) {
  for (const Entrada& e : entradas) {
    // The column is stored as given, untrimmed: nullptr becomes an empty string, while a blank
    // stays a blank. Code that asks whether an entry has a column must accept both.
    const QString coluna = e.coluna ? QString::fromUtf8(e.coluna) : QString();
    const QString membro = QString::fromUtf8(e.membro);
    // The trimmed text only decides which name becomes the key. {"VALOR", "TituloValor"} gets the
    // key "VALOR"; {nullptr, "TituloParcela"} has no column and gets the key "TituloParcela".
    const QString chave = coluna.trimmed().isEmpty() ? membro : coluna;
    mapa.emplace_back(chave, std::make_unique<TDeDadosParaJSON>(coluna, membro, e.tipo));
  }
}

// Lists whose entries carry only their key: no column and no member name.
void preencherChaves(TMapaJson& mapa, std::initializer_list<std::pair<const char*, TJSONTipoCampo>> chaves) {
  // Both names inside the entry stay empty, so a reader has to take the name from the first half
  // of the pair; the entry itself contributes only the type.
  for (const auto& [chave, tipo] : chaves)
    mapa.emplace_back(QString::fromUtf8(chave), std::make_unique<TDeDadosParaJSON>(QString(), QString(), tipo));
}

// Marks a member without a column in the traceability list. It leads to the same key as nullptr
// does, but the entry keeps the blank as its column name.
const char* const kSemColuna = " ";

// Fills the five boleto lists. The title and printing lists pair columns with members; the other
// three hold keys and types only.
void carregarBoleto(TMapasJson& m) {
  // Only VALOR and hibrido carry a type of their own. Dates, discount and fine go as text, unlike
  // the dates of the traceability lists, which are tpDate. A row that repeats one name, such as
  // SacadoTelefone, does name a column and is not the same as a nullptr row.
  preencher(m.MapaBoletoTitulo(),
            {{"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
             {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
             {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
             {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
             {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
             {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
             {"EMAIL_FINANCEIRO", "SacadoEmail"},
             {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
             {"BAIRRO", "SacadoEnderecoBairro"},
             {"CEP", "SacadoEnderecoCep"},
             {"CIDADE", "SacadoEnderecoCidade"},
             {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
             {"ENDERECO", "SacadoEnderecoLogradouro"},
             {"SacadoEnderecoPais", "SacadoEnderecoPais"},
             {"UF", "SacadoEnderecoUf"},
             {"NOME_CLIENTE", "SacadoNome"},
             {"SacadoTelefone", "SacadoTelefone"},
             {"SacadoCelular", "SacadoCelular"},
             {"DATA_EMISSAO", "TituloDataEmissao"},
             {"DATA_VENCIMENTO", "TituloDataVencimento"},
             {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
             {"NUMERO_TITULO", "TituloNumeroDocumento"},
             {"VALOR", "TituloValor", tpMoney},
             {"ACEITE_COBRANCA", "TituloAceite"},
             {"TituloDocEspecie", "TituloDocEspecie"},
             {nullptr, "TituloCodDesconto"},
             {"DATA_DESCONTO", "TituloDataDesconto"},
             {"DESCONTO", "TituloValorDescontoTaxa"},
             {nullptr, "TituloCodDesconto2"},
             {nullptr, "TituloDataDesconto2"},
             {nullptr, "TituloValorDescontoTaxa2"},
             {nullptr, "TituloCodigoJuros"},
             {nullptr, "TituloDataJuros"},
             {nullptr, "TituloValorJuros"},
             {"TituloCodigoMulta", "TituloCodigoMulta"},
             {"TituloDataMulta", "TituloDataMulta"},
             {"MULTA", "TituloValorMultaTaxa"},
             {"CODIGO_PROTESTO", "titulocodprotesto"},
             {"DIAS_PROTESTO", "TituloPrazoProtesto"},
             {nullptr, "TituloCodBaixaDevolucao"},
             {nullptr, "TituloPrazoBaixa"},
             {nullptr, "TituloSacadorAvalista"},
             {nullptr, "TituloSacadorAvalistaEndereco"},
             {nullptr, "TituloSacadorAvalistaCidade"},
             {nullptr, "TituloSacadorAvalistaCEP"},
             {nullptr, "TituloSacadorAvalistaUF"},
             {nullptr, "TituloInscricaoSacadorAvalista"},
             {nullptr, "TituloEmissaoBoleto"},
             {nullptr, "TituloCategoria"},
             {nullptr, "TituloPostagemBoleto"},
             {nullptr, "TituloCodEmissaoBloqueto"},
             {nullptr, "TituloOutrosAcrescimos"},
             {nullptr, "TituloInformacoesAdicionais"},
             {nullptr, "TituloInstrucoes"},
             {nullptr, "TituloParcela"},
             {nullptr, "TituloVariacaoCarteira"},
             {nullptr, "TituloCodigoReferencia"},
             {nullptr, "TituloTipoCobranca"},
             {"hibrido", "hibrido", tpBoolean}});
  // A list of one entry, typed as an integer.
  preencher(m.MapaBoletoImpressao(), {{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
  // Every key here is text; the list names no dataset columns, so the values cannot be looked up
  // through NomeColunaDataSet.
  preencherChaves(m.MapaBoletoCedente(),
                  {{"CedenteRazaoSocial", tpString},
                   {"CedenteNomeFantasia", tpString},
                   {"CedenteCPFCNPJ", tpString},
                   {"CedenteEnderecoLogradouro", tpString},
                   {"CedenteEnderecoNumero", tpString},
                   {"CedenteEnderecoComplemento", tpString},
                   {"CedenteEnderecoBairro", tpString},
                   {"CedenteEnderecoCEP", tpString},
                   {"CedenteEnderecoCidadeIBGE", tpString},
                   {"CedenteTelefone", tpString},
                   {"CedenteEmail", tpString}});
  // Account numbers and their check digits are typed as text; only the two flags at the end are
  // booleans.
  preencherChaves(m.MapaBoletoConta(),
                  {{"ContaCodigoBanco", tpString},
                   {"ContaAgencia", tpString},
                   {"ContaAgenciaDV", tpString},
                   {"ContaNumero", tpString},
                   {"ContaNumeroDV", tpString},
                   {"ContaTipo", tpString},
                   {"ContaCodigoBeneficiario", tpString},
                   {"ContaCodigoEmpresa", tpString},
                   {"ContaValidacaoAtiva", tpBoolean},
                   {"ContaImpressaoAtualizada", tpBoolean}});
  // Types are mixed within this list: "Conta" is an integer although the keys around it are text,
  // and the flags are booleans. Check the type of each key before moving or copying a row.
  preencherChaves(m.MapaBoletoConvenio(),
                  {{"ConvenioNumero", tpString},
                   {"ConvenioDescricao", tpString},
                   {"ConvenioCarteira", tpString},
                   {"ConvenioEspecie", tpString},
                   {"ConvenioPadraoCNAB", tpString},
                   {"ConvenioReiniciarDiariamente", tpBoolean},
                   {"ConvenioNumeroRemessa", tpString},
                   {"ConvenioUtilizaVan", tpBoolean},
                   {"Conta", tpInteger},
                   {"ConvenioDensidaDeRemessa", tpInteger},
                   {"ConvenioApiId", tpString},
                   {"ConvenioApiKey", tpString},
                   {"ConvenioApiSecret", tpString},
                   {"ConvenioEstacao", tpString},
                   {"ConvenioNossoNumeroBanco", tpBoolean}});
}

// Fills the eight lists outside the boleto array. Column names differ in letter case and wording
// from list to list, so a row cannot be moved between lists without checking its column.
void carregarRastreabilidade(TMapasJson& m) {
  // SEQUENCIA feeds nr_escala_abate here, but in_nr_sequencial in the weighing lists below, so a
  // column name has a meaning only within its own list. Members marked kSemColuna keep their place
  // and their type: dt_alteracao_escala is still tpDate although no column feeds it.
  preencher(m.MapaEscalaRastreabilidade,
            {{"NUMERO_ORDEM_PRODUCAO", "nr_op"},
             {"DATA_ABATE", "dt_abate", tpDate},
             {"CNPJ_FRIGORIFICO", "cnpj_emp_destino"},
             {"PROPRIEDADE_RURAL", "faz_nome"},
             {"NUMERO_CAR", "faz_num_car"},
             {"INCRA", "faz_num_incra"},
             {kSemColuna, "faz_num_lar_lau"},
             {kSemColuna, "faz_num_licenca_ambiental"},
             {kSemColuna, "faz_num_licenca_operacao"},
             {"NIRF", "faz_num_nirf"},
             {kSemColuna, "faz_num_sisbov"},
             {"PROPRIEDADE_ENDERECO", "faz_endereco"},
             {"PROPRIEDADE_CIDADE", "faz_cidade"},
             {"PROPRIEDADE_ESTADO", "faz_estado"},
             {"PROPRIEDADE_CEP", "faz_cep"},
             {"ID_LOTE_ECOTRACE", "nr_lote_abate"},
             {"SEQUENCIA", "nr_escala_abate"},
             {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate"},
             {"CURRAIS", "nr_currais"},
             {"SIGLA", "mercado"},
             {"QUANTIDADE", "qtde", tpInteger},
             {"ESPECIE", "tipo_animal"},
             {"GTAS", "gtas"},
             {"NOME_PRODUTOR", "prod_nome_razaosocial"},
             {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj"},
             {"INSCRICAO_PRODUTOR", "prod_num_ie"},
             {"NUMERO_RG", "prod_rg"},
             {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor"},
             {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", tpDate},
             {"ENDERECO", "prod_endereco"},
             {"CIDADE", "prod_cidade"},
             {"UF", "prod_estado"},
             {"CEP", "prod_cep"},
             {"E_MAIL", "prod_email"},
             {kSemColuna, "dt_alteracao_escala", tpDate},
             {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento"}});
  // All three members, the note's number included, are carried as text.
  preencher(m.MapaNotasFiscais, {{"CHAVE_ACESSO", "chave"}, {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero"}, {"SERIE", "serie"}});
  // Member names cannot be derived by putting "in_" before the column: id_contusao feeds
  // in_flag_contusao and id_escala_abate feeds in_nr_escala_abate. Both names have to be written
  // out for each row.
  preencher(m.MapaClassificacaoCarcaca,
            {{"id_acabamento", "in_id_acabamento", tpInteger},
             {"id_conformacao", "in_id_conformacao", tpInteger},
             {"id_contusao", "in_flag_contusao", tpInteger},
             {"data_abate", "in_dt_abate", tpDate},
             {"id_destino_abate", "in_id_destino_abate", tpInteger},
             {"id_destino_mercado", "in_id_destino_mercado", tpNumeric},
             {"st_genero_animal", "in_st_genero_animal"},
             {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj"},
             {"id_escala_abate", "in_nr_escala_abate", tpInteger},
             {"id_empresa_abate", "in_id_empresa_abate"},
             {"st_forn_ie", "in_st_forn_ie"},
             {"id_status_integracao", "in_id_status_integracao", tpInteger},
             {"nr_banda", "in_nr_banda", tpInteger},
             {"id_maturidade", "in_id_maturidade", tpInteger},
             {"nr_lote_abate", "in_nr_lote_abate"},
             {"id_raca", "in_id_raca", tpInteger},
             {"nr_sequencial", "in_nr_sequencial", tpInteger},
             {"nr_sequencial_final", "in_nr_sequencial_final", tpInteger},
             {"st_sisbov", "in_st_sisbov"},
             {"st_chip", "in_st_chip"},
             {"peso", "in_peso", tpNumeric},
             {"in_dif", "in_dif"},
             {"cod_barra_ind", "in_cod_barra_ind"}});
  // The rows common to two weighing lists. The array behind a named initializer_list lives as long
  // as the variable, so it can be passed twice; preencher copies the texts and keeps no reference
  // to it.
  const std::initializer_list<Entrada> pesagemCarcaca = {{"DATA_ABATE", "in_dt_abate", tpDate},
                                                         {"SEQUENCIA", "in_nr_sequencial", tpInteger},
                                                         {"CARCACA", "in_nr_banda", tpInteger},
                                                         {"PESO", "in_peso", tpNumeric}};
  // Two calls build this list: the four common rows, then the lot row, giving five entries with
  // in_nr_lote_abate last.
  preencher(m.MapaPesagemCarcacaLote, pesagemCarcaca);
  preencher(m.MapaPesagemCarcacaLote, {{"ID_LOTE_ECOTRACE", "in_nr_lote_abate"}});
  // The same four rows without the lot.
  preencher(m.MapaPesagemCarcaca, pesagemCarcaca);
  // Has the lot but no weight, so the common weighing rows cannot be reused here.
  preencher(m.MapaCarcacaLote,
            {{"DATA_ABATE", "in_dt_abate", tpDate},
             {"SEQUENCIA", "in_nr_sequencial", tpInteger},
             {"CARCACA", "in_nr_banda", tpInteger},
             {"ID_LOTE_ECOTRACE", "in_nr_lote_abate"}});
  // These members start with "v_", not "in_", even where the column is the same as in the
  // classification list: data_abate feeds v_dt_abate here and in_dt_abate there.
  preencher(m.MapaFornecedorLote,
            {{"data_abate", "v_dt_abate", tpDate},
             {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj"},
             {"st_forn_ie", "v_forn_ie"},
             {"forn_nfs", "v_forn_nfes"},
             {"nr_lote_abate", "v_nr_lote_abate"},
             {"nr_sequencial", "v_nr_sequencial", tpInteger},
             {"nr_sequencial_final", "v_nr_sequencial_final", tpInteger},
             {"id_escala_abate", "v_nr_escala_abate", tpInteger}});
  // Here the date column is dt_abate, not data_abate, and the side goes out as in_nr_lado instead
  // of in_nr_banda.
  preencher(m.MapaLadoCarcaca,
            {{"dt_abate", "in_dt_abate", tpDate},
             {"nr_sequencial", "in_nr_sequencial", tpInteger},
             {"nr_lote_abate", "in_nr_lote_abate"},
             {"nr_lado", "in_nr_lado", tpInteger}});
}

}  // namespace

void carregarMapasJson() {
  if (registro()) return;
  // Built apart from the registry: if an exception interrupts the filling, the half-built lists
  // are freed, the registry stays null and a later call can start again.
  auto mapas = std::make_unique<TMapasJson>();
  carregarBoleto(*mapas);
  carregarRastreabilidade(*mapas);
  registro() = std::move(mapas);
}

// Does nothing when no registry is loaded, so a repeated call is harmless. Afterwards
// carregarMapasJson can build a new registry.
void liberarMapasJson() {
  if (!registro()) return;
  // Entries first, then the lists (the boleto lists as one array).
  auto liberarEntradas = [](TMapaJson& mapa) {
    // Frees the entry but leaves its pair and key in the list. Until the registry itself goes, the
    // second half of each pair is null and must not be read.
    for (auto& par : mapa) par.second.reset();
  };
  TMapasJson& m = *registro();
  // This enumeration only fixes the order of release. The entries are owned by unique_ptr, so a
  // list absent from it would still be freed with the registry.
  for (TMapaJson* mapa :
       {&m.MapaEscalaRastreabilidade, &m.MapaNotasFiscais, &m.MapaClassificacaoCarcaca, &m.MapaPesagemCarcacaLote,
        &m.MapaPesagemCarcaca, &m.MapaCarcacaLote, &m.MapaFornecedorLote, &m.MapaLadoCarcaca})
    liberarEntradas(*mapa);
  for (TMapaJson& mapa : m.MapasBoleto) liberarEntradas(mapa);
  // Destroys the emptied lists and leaves the registry null, which is what the guards in both
  // functions test.
  registro().reset();
}

// The caller borrows the pointer and must not delete it.
TMapasJson* mapasJson() { return registro().get(); }

}  // namespace zelta::integration
