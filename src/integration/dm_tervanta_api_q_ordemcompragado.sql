SELECT oc.id_ordem_compra_integracao
  FROM zelta_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
