SELECT descricao "Espécie", id_especie_gado "Código"
  FROM zelta_pec.especie_gado
 WHERE ativo = 1
/* Clausula WHERE */
/* Clausula ORDER BY */
