SELECT i.*
  FROM zelta_pec.item_nota_fiscal_produtor i
  JOIN zelta_pec.nota_fiscal_produtor n ON n.id_nota_fiscal_produtor = i.id_nota_fiscal_produtor
 WHERE n.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY i.id_item_nota_fiscal_produtor
