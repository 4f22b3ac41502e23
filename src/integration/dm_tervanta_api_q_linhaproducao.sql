SELECT max(lp.utiliza_integ_api_tervanta) utiliza_integ_api_tervanta,
       max(lp.modo_operacao_integracao) modo_operacao_integracao,
       max(lp.id_linha_producao) id_linha_producao
  FROM zelta_pec.ordem_compra_gado oc
  JOIN zelta_pcp.linha_producao lp ON lp.id_linha_producao = oc.id_linha_producao
 WHERE oc.data_abate >= :DATA_ABATE
   AND oc.data_abate < :DATA_ABATE + interval '1 day'
   AND oc.id_ordem_compra_integracao IS NOT NULL
