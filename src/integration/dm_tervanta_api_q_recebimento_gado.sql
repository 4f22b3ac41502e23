SELECT r.id_recebimento_gado,
       r.data_emissao,
       r.conferente,
       r.id_propriedade_rural,
       r.id_ordem_compra_gado,
       r.id_entidade_proprietario,
       r.observacao,
       r.id_pesagem_gado,
       r.meio_transporte,
       r.pecuarista_principal,
       r.km_recebimento,
       r.km_negociado,
       r.data_embarque,
       r.data_chegada,
       r.placa_caminhao,
       r.valor_frete,
       r.km_negociado_terra,
       r.tempo_viagem,
       r.cabecas_negociada,
       r.uf_placa,
       r.usuario_fechamento,
       r.data_fechamento,
       oc.id_ordem_compra_integracao,
       oc.data_abate
  FROM zelta_pec.recebimento_gado r
  JOIN zelta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = r.id_ordem_compra_gado
 WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY r.id_recebimento_gado
