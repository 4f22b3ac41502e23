SELECT c.id_lote_abate_curral,
       c.id_lote_abate,
       c.quantidade,
       c.numero_curral,
       c.observacao,
       c.id_item_recebimento_gado,
       c.situacao,
       c.quantidade_morto,
       c.quantidade_rejeitado,
       c.rastreado,
       c.quantidade_emergencia
  FROM zelta_pec.lote_abate_curral c
  JOIN zelta_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = c.id_item_recebimento_gado
  JOIN zelta_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
 WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY c.id_lote_abate_curral
