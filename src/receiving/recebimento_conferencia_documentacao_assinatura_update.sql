UPDATE zelta_pec.recebimento_gado_assinatura
   SET id_recebimento_gado_assinatura = :id_recebimento_gado_assinatura,
       id_pecuarista_assinatura = :id_pecuarista_assinatura,
       id_ordem_compra_gado = :id_ordem_compra_gado,
       data_conferencia = :data_conferencia,
       usuario_conferencia = :usuario_conferencia,
       responsavel_propriedade_nome = :responsavel_propriedade_nome,
       responsavel_propriedade_cpf = :responsavel_propriedade_cpf,
       id_motivo_recusa_documentacao = :id_motivo_recusa_documentacao,
       documentacao_aceita = :documentacao_aceita
 WHERE id_recebimento_gado_assinatura = :OLD_id_recebimento_gado_assinatura
