SELECT descricao, ativo
  FROM zelta_pec.especie_gado
 WHERE id_especie_gado = :id_especie_gado
