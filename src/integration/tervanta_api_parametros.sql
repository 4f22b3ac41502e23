SELECT a.url,
       a.usuario,
       a.senha
  FROM zelta_mat.integracao_api a
 WHERE a.nome = 'TERVANTAAPI'
