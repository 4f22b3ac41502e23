SELECT id_especie_gado "Código", descricao "Descrição"
  FROM zelta_pec.especie_gado
 WHERE ativo = 1
/* Clausula WHERE */
/* Clausula ORDER BY */
