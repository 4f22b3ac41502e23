SELECT ia.id_integracao_api,
       ia.nome,
       ia.url,
       ia.usuario,
       ia.senha
  FROM zelta_mat.integracao_api ia
 WHERE upper(ia.nome) = :NOME
