SELECT c.id_lote_abate_curral,
       c.id_lote_abate,
       c.id_item_recebimento_gado,
       c.numero_curral,
       c.quantidade,
       c.quantidade_morto,
       c.quantidade_rejeitado,
       c.quantidade_emergencia,
       c.situacao
  FROM zelta_pec.lote_abate_curral c
  JOIN zelta_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  JOIN zelta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE oc.data_abate >= :DATA_ABATE
   AND oc.data_abate < :DATA_ABATE + interval '1 day'
   AND oc.id_ordem_compra_integracao IS NOT NULL
 ORDER BY c.id_lote_abate, c.id_lote_abate_curral
