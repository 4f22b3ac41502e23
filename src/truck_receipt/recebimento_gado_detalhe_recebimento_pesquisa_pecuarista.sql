SELECT V.codigo_entidade "Entidade", V.nome "Nome", V.cpf_cnpj "CPF/CNPJ"
  FROM zelta_ven.v_entidade V
 WHERE EXISTS (SELECT 1
                 FROM zelta_ven.relacionamento_entidade R
                 JOIN zelta_ven.tipo_entidade T ON T.id_tipo_entidade = R.id_tipo_entidade
                WHERE R.id_entidade = V.id_entidade
                  AND T.codigo_tipo_entidade = :CODIGO_TIPO_ENTIDADE)
