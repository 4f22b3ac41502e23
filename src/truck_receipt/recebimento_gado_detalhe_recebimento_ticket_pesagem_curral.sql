SELECT lap.id_lote_abate_pesagem,
       lap.id_lote_abate_curral,
       lap.id_item_recebimento_gado,
       lap.numero_curral,
       lap.quantidade,
       lap.peso,
       lap.tara,
       lap.manual,
       lap.tipo_pesagem,
       lap.data_criacao,
       lap.usuario_criacao,
       CASE WHEN lap.tipo_pesagem = 'V' THEN lap.peso ELSE 0 END peso_vivo,
       SUM(lap.peso) OVER () total_peso,
       SUM(lap.quantidade) OVER () total_quantidade
  FROM zelta_pec.lote_abate_pesagem lap,
       zelta_pec.item_recebimento_gado irg
 WHERE lap.id_item_recebimento_gado = irg.id_item_recebimento_gado
   AND irg.id_recebimento_gado = :id_recebimento_gado
 ORDER BY lap.ID_LOTE_ABATE_PESAGEM DESC
