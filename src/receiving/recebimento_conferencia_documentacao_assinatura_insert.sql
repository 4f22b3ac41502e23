INSERT INTO zelta_pec.recebimento_gado_assinatura
  (id_recebimento_gado_assinatura, id_pecuarista_assinatura, id_ordem_compra_gado, data_conferencia,
   usuario_conferencia, responsavel_propriedade_nome, responsavel_propriedade_cpf,
   id_motivo_recusa_documentacao, documentacao_aceita)
VALUES
  (:id_recebimento_gado_assinatura, :id_pecuarista_assinatura, :id_ordem_compra_gado, :data_conferencia,
   :usuario_conferencia, :responsavel_propriedade_nome, :responsavel_propriedade_cpf,
   :id_motivo_recusa_documentacao, :documentacao_aceita)
