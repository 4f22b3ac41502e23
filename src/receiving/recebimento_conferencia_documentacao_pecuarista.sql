SELECT (SELECT f.codigo_fornecedor || '-' || f.razao_social
          FROM zelta_mat.fornecedor f
         WHERE f.id_entidade = o.id_entidade_proprietario
         ORDER BY f.codigo_fornecedor
         LIMIT 1) AS pecuarista,
       pc.id_pecuarista
  FROM zelta_pec.ordem_compra_gado o
  LEFT JOIN zelta_pec.pecuarista pc ON pc.id_entidade = o.id_entidade_proprietario
 WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado
