SELECT d.id_destino_abate,
       d.exige_conferencia_assinatura,
       d.rebaixa_procedencia_lote_aut,
       COALESCE(d.prioridade, 0) prioridade
  FROM zelta_pec.ordem_compra_gado o
  JOIN zelta_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate
 WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado
