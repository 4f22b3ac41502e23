SELECT codigo_raca "Código", descricao "Descrição"
  FROM zelta_pec.raca
/* Clausula WHERE */
/* Clausula ORDER BY */
