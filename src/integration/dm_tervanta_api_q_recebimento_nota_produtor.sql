SELECT n.*
  FROM zelta_pec.nota_fiscal_produtor n
 WHERE n.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY n.id_nota_fiscal_produtor
