SELECT oc.id_ordem_compra_integracao,
       l.id_lote_abate,
       l.data_encerramento,
       l.usuario_encerramento
  FROM zelta_pec.lote_abate l
  JOIN zelta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
   AND oc.id_ordem_compra_integracao IS NOT NULL
