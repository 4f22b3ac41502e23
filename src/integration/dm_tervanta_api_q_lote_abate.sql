SELECT oc.id_ordem_compra_integracao,
       l.id_lote_abate,
       l.data,
       l.sequencia,
       l.numero_lote,
       l.id_ordem_compra_gado,
       l.integral,
       l.situacao_lote,
       l.rastreado,
       l.habilitado_ue,
       l.qtde_graxa_boi,
       l.qtde_graxa_vaca,
       l.data_fechamento,
       l.usuario_fechamento
  FROM zelta_pec.lote_abate l
  JOIN zelta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE oc.data_abate >= :DATA_ABATE
   AND oc.data_abate < :DATA_ABATE + interval '1 day'
   AND oc.id_ordem_compra_integracao IS NOT NULL
 ORDER BY l.sequencia, l.id_lote_abate
