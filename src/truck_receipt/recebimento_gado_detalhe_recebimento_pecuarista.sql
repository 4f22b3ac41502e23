SELECT E.nome,
       E.id_entidade
  FROM zelta_ven.entidade E
  JOIN zelta_ven.relacionamento_entidade R ON R.id_entidade = E.id_entidade
  JOIN zelta_ven.tipo_entidade T ON T.id_tipo_entidade = R.id_tipo_entidade
 WHERE T.codigo_tipo_entidade = 5
   AND E.codigo_entidade = :codigo_entidade
