SELECT DISTINCT V.codigo_entidade "Entidade",
       V.nome "Nome",
       V.CPF_CNPJ "CPF/CNPJ"
  FROM zelta_ven.v_entidade V
  JOIN zelta_ven.relacionamento_entidade R ON R.id_entidade = V.id_entidade
  JOIN zelta_ven.tipo_entidade T ON T.id_tipo_entidade = R.id_tipo_entidade
 WHERE T.codigo_tipo_entidade = CAST(:codigo_tipo_entidade AS numeric)
/* Clausula WHERE */
/* Clausula ORDER BY */
