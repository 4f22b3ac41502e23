// The column-to-JSON map registry: every list with its size, and entries read in order.
#include <gtest/gtest.h>

#include "integration/mapas_json.h"

using namespace zelta::integration;

namespace {

// One row reads as map key, data set column, API member and JSON type, the order in which every
// brace list below is written. Swapping coluna and membro still compiles, since both are QString.
struct Esperada {
  QString chave, coluna, membro;
  TJSONTipoCampo tipo;
};

void esperarEntrada(const TMapaJson& mapa, size_t indice, const Esperada& e) {
  // The index is checked before the entry is read. A fatal assertion leaves only this helper, so
  // the calling test goes on with its next entry.
  ASSERT_LT(indice, mapa.size());
  const auto& [chave, entrada] = mapa[indice];
  // Failures are reported at these lines and not at the caller's, so the index is added to tell
  // which entry differed.
  EXPECT_EQ(chave, e.chave) << indice;
  EXPECT_EQ(entrada->NomeColunaDataSet, e.coluna) << indice;
  EXPECT_EQ(entrada->NomeColunaAPI, e.membro) << indice;
  EXPECT_EQ(entrada->TipoDoCampoJSON, e.tipo) << indice;
}

class MapasJson : public ::testing::Test {
protected:
  // The registry is one global object. Building and releasing it around each test leaves the
  // pointer null in between, which the lifecycle test expects at its start.
  void SetUp() override { carregarMapasJson(); }
  void TearDown() override { liberarMapasJson(); }
  TMapasJson& m() { return *mapasJson(); }
};

}  // namespace

TEST_F(MapasJson, SizesOfTheThirteenLists) {
  // The tests below read only some entries, so the sizes are what catches an entry added or
  // dropped elsewhere. With 36 entries the last index is 35, the one the order test reads.
  EXPECT_EQ(m().MapaEscalaRastreabilidade.size(), 36u);
  EXPECT_EQ(m().MapaNotasFiscais.size(), 3u);
  EXPECT_EQ(m().MapaClassificacaoCarcaca.size(), 23u);
  EXPECT_EQ(m().MapaPesagemCarcacaLote.size(), 5u);
  EXPECT_EQ(m().MapaPesagemCarcaca.size(), 4u);
  EXPECT_EQ(m().MapaCarcacaLote.size(), 4u);
  EXPECT_EQ(m().MapaFornecedorLote.size(), 8u);
  EXPECT_EQ(m().MapaLadoCarcaca.size(), 4u);
  EXPECT_EQ(m().MapaBoletoTitulo().size(), 59u);
  EXPECT_EQ(m().MapaBoletoImpressao().size(), 1u);
  EXPECT_EQ(m().MapaBoletoCedente().size(), 11u);
  EXPECT_EQ(m().MapaBoletoConta().size(), 10u);
  EXPECT_EQ(m().MapaBoletoConvenio().size(), 15u);
}

TEST_F(MapasJson, TraceabilityEntriesInOrder) {
  const auto& escala = m().MapaEscalaRastreabilidade;
  esperarEntrada(escala, 0, {"NUMERO_ORDEM_PRODUCAO", "NUMERO_ORDEM_PRODUCAO", "nr_op", tpString});
  esperarEntrada(escala, 1, {"DATA_ABATE", "DATA_ABATE", "dt_abate", tpDate});
  // Members without a column carry a blank as column and are keyed by the member.
  esperarEntrada(escala, 6, {"faz_num_lar_lau", " ", "faz_num_lar_lau", tpString});
  esperarEntrada(escala, 20, {"QUANTIDADE", "QUANTIDADE", "qtde", tpInteger});
  esperarEntrada(escala, 34, {"dt_alteracao_escala", " ", "dt_alteracao_escala", tpDate});
  esperarEntrada(escala, 35, {"NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC", "id_monitoramento", tpString});
  esperarEntrada(m().MapaClassificacaoCarcaca, 5,
                 {"id_destino_mercado", "id_destino_mercado", "in_id_destino_mercado", tpNumeric});
  esperarEntrada(m().MapaClassificacaoCarcaca, 22, {"cod_barra_ind", "cod_barra_ind", "in_cod_barra_ind", tpString});
  // The lot's weighing map is the plain one plus the lot.
  for (size_t i = 0; i < 4; ++i) {
    // Only the key and the API member are compared for the four shared entries; column and type
    // are not part of this check.
    EXPECT_EQ(m().MapaPesagemCarcacaLote[i].first, m().MapaPesagemCarcaca[i].first);
    EXPECT_EQ(m().MapaPesagemCarcacaLote[i].second->NomeColunaAPI, m().MapaPesagemCarcaca[i].second->NomeColunaAPI);
  }
  esperarEntrada(m().MapaPesagemCarcacaLote, 4, {"ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate", tpString});
  esperarEntrada(m().MapaFornecedorLote, 7, {"id_escala_abate", "id_escala_abate", "v_nr_escala_abate", tpInteger});
}

TEST_F(MapasJson, BoletoEntriesInOrder) {
  const auto& titulo = m().MapaBoletoTitulo();
  esperarEntrada(titulo, 0, {"LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString});
  esperarEntrada(titulo, 13, {"SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", tpString});
  esperarEntrada(titulo, 22, {"VALOR", "VALOR", "TituloValor", tpMoney});
  // The column here is an empty string, not the single blank of the traceability list. The
  // comparison is exact, so the two are not interchangeable.
  esperarEntrada(titulo, 25, {"TituloCodDesconto", "", "TituloCodDesconto", tpString});
  esperarEntrada(titulo, 37, {"CODIGO_PROTESTO", "CODIGO_PROTESTO", "titulocodprotesto", tpString});
  esperarEntrada(titulo, 58, {"hibrido", "hibrido", "hibrido", tpBoolean});
  esperarEntrada(m().MapaBoletoImpressao(), 0,
                 {"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger});
  esperarEntrada(m().MapaBoletoCedente(), 10, {"CedenteEmail", "", "", tpString});
  esperarEntrada(m().MapaBoletoConta(), 8, {"ContaValidacaoAtiva", "", "", tpBoolean});
  esperarEntrada(m().MapaBoletoConvenio(), 8, {"Conta", "", "", tpInteger});
  esperarEntrada(m().MapaBoletoConvenio(), 14, {"ConvenioNossoNumeroBanco", "", "", tpBoolean});
}

// This test uses no fixture, because it has to see the pointer before anything is loaded.
TEST(MapasJsonLifecycle, BuiltAtLoadReleasedAtUnload) {
  EXPECT_EQ(mapasJson(), nullptr);
  carregarMapasJson();
  TMapasJson* first = mapasJson();
  ASSERT_NE(first, nullptr);
  // A second load must keep the existing object, or pointers already handed out would go stale.
  // One release then suffices: loads are not counted.
  carregarMapasJson();
  EXPECT_EQ(mapasJson(), first);
  liberarMapasJson();
  EXPECT_EQ(mapasJson(), nullptr);
}
