#pragma once
// The column-to-JSON maps of the documents exchanged with outside systems: for each document kind
// an ordered list of entries telling which dataset column feeds which JSON member, and as what
// JSON type. Two groups: slaughter traceability and carcass data, and boleto registration with the
// PlugBoleto service. Built when the module loads (carregarMapasJson) and released when it
// unloads (liberarMapasJson); the registry owns every list and every entry.
#include <memory>
#include <utility>
#include <vector>
#include <QString>

namespace zelta::integration {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
  TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaApi, TJSONTipoCampo tipo)
      : NomeColunaDataSet(std::move(nomeColunaDataSet)), NomeColunaAPI(std::move(nomeColunaApi)), TipoDoCampoJSON(tipo) {}

  QString NomeColunaDataSet;  // empty or a blank when no column feeds the member
  QString NomeColunaAPI;      // the JSON member
  TJSONTipoCampo TipoDoCampoJSON;
};

// (key, entry) pairs in order; the key is the column, or the member when no column feeds it.
using TMapaJson = std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>>;

struct TMapasJson {
  // Slaughter traceability and carcass data.
  TMapaJson MapaEscalaRastreabilidade;
  TMapaJson MapaNotasFiscais;
  TMapaJson MapaClassificacaoCarcaca;
  TMapaJson MapaPesagemCarcacaLote;
  TMapaJson MapaPesagemCarcaca;
  TMapaJson MapaCarcacaLote;
  TMapaJson MapaFornecedorLote;
  TMapaJson MapaLadoCarcaca;
  // Boleto registration (PlugBoleto), kept as one array of five lists.
  enum { Titulo, Impressao, Cedente, Conta, Convenio, QuantidadeBoleto };
  TMapaJson MapasBoleto[QuantidadeBoleto];
  TMapaJson& MapaBoletoTitulo() { return MapasBoleto[Titulo]; }
  TMapaJson& MapaBoletoImpressao() { return MapasBoleto[Impressao]; }
  TMapaJson& MapaBoletoCedente() { return MapasBoleto[Cedente]; }
  TMapaJson& MapaBoletoConta() { return MapasBoleto[Conta]; }
  TMapaJson& MapaBoletoConvenio() { return MapasBoleto[Convenio]; }
};

// Builds the registry (the boleto group first); a second call keeps the one already built.
void carregarMapasJson();
// Frees every entry, then the lists.
void liberarMapasJson();
// The registry while the module is loaded; null otherwise.
TMapasJson* mapasJson();

}  // namespace zelta::integration
