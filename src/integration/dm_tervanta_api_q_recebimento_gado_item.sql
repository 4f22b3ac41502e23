SELECT i.id_item_recebimento_gado,
       i.id_especie_gado,
       i.id_recebimento_gado,
       i.quantidade,
       i.id_raca
  FROM zelta_pec.item_recebimento_gado i
  JOIN zelta_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
 WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY i.id_item_recebimento_gado
