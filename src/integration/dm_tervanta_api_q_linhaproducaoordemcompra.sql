SELECT lp.utiliza_integ_api_tervanta,
       lp.modo_operacao_integracao,
       lp.id_linha_producao,
       oc.id_ordem_compra_integracao
  FROM zelta_pec.ordem_compra_gado oc
  JOIN zelta_pcp.linha_producao lp ON lp.id_linha_producao = oc.id_linha_producao
 WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
