SELECT c.id_controle_timbrado, c.data_validade
  FROM ZELTA_FIS.CONTROLE_TIMBRADO c
  JOIN ZELTA_MAT.FORNECEDOR f ON f.codigo_fornecedor = c.codigo_fornecedor
 WHERE f.id_entidade = :id_entidade
   AND c.numero_timbrado = :numero_timbrado
