SELECT ra.id_recebimento_gado_assinatura,
       ra.id_pecuarista_assinatura,
       ra.id_ordem_compra_gado,
       ra.data_conferencia,
       ra.usuario_conferencia,
       ra.responsavel_propriedade_nome,
       ra.responsavel_propriedade_cpf,
       ra.id_motivo_recusa_documentacao,
       ra.documentacao_aceita,
       (SELECT f.codigo_fornecedor || '-' || f.razao_social
          FROM zelta_pec.ordem_compra_gado o
          JOIN zelta_mat.fornecedor f ON f.id_entidade = o.id_entidade_proprietario
         WHERE o.id_ordem_compra_gado = ra.id_ordem_compra_gado
         ORDER BY f.codigo_fornecedor
         LIMIT 1) AS pecuarista,
       pa.cartao_assinatura_nome,
       m.motivo
  FROM zelta_pec.recebimento_gado_assinatura ra
  LEFT JOIN zelta_pec.pecuarista_assinatura pa ON pa.id_pecuarista_assinatura = ra.id_pecuarista_assinatura
  LEFT JOIN zelta_pec.motivo_recusa_documentacao m ON m.id_motivo_recusa_documentacao = ra.id_motivo_recusa_documentacao
 WHERE ra.id_recebimento_gado_assinatura = :id_recebimento_gado_assinatura
