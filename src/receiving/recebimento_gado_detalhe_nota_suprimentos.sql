SELECT ne.nota_entrada, ne.serie, ne.data_entrada, ne.codigo_empresa
  FROM zelta_mat.nota_entrada_documentos n
  JOIN zelta_mat.nota_entrada ne ON ne.sequencial_nota_entrada = n.sequencial_nota_entrada
 WHERE n.id_nota_Fiscal_produtor = :id_nota_fiscal_produtor
