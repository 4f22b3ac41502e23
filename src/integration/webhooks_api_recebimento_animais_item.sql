SELECT e.codigo_material_recebimento codigo_produto,
       i.quantidade,
       round(i.valor / i.quantidade, 2) valor_unitario,
       i.valor valor_total
  FROM zelta_pec.item_nota_fiscal_produtor i
  JOIN zelta_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
  LEFT JOIN zelta_ven.produto p ON p.codigo_material = e.codigo_material_recebimento
 WHERE i.id_nota_fiscal_produtor = :ID_NOTA_FISCAL_PRODUTOR
 ORDER BY i.id_item_nota_fiscal_produtor
