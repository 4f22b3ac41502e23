SELECT codigo_natureza_operacao "Código Natureza", nome "Descrição"
  FROM zelta_mat.natureza_operacao
/* Clausula WHERE */
/* Clausula ORDER BY */
