SELECT V.codigo_entidade "Entidade", V.nome "Nome", V.cpf_cnpj "CPF/CNPJ"
  FROM zelta_ven.v_entidade V
  JOIN zelta_ven.relacionamento_entidade R ON R.id_entidade = V.id_entidade
 WHERE R.id_tipo_entidade = (SELECT T.id_tipo_entidade
                               FROM zelta_ven.tipo_entidade T
                              WHERE T.codigo_tipo_entidade = :CODIGO_TIPO_ENTIDADE)
