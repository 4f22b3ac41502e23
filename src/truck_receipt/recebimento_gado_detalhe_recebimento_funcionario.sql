SELECT F.permite_recepcionar_especie,
       F.permite_pesomanual_recebimento
  FROM zelta_rh.funcionario F
 WHERE upper(F.username) = upper(session_user::text)
 ORDER BY CASE WHEN F.username = session_user::text THEN 0 ELSE 1 END, F.codigo_funcionario
 LIMIT 1
