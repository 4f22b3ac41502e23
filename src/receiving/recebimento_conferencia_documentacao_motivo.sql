SELECT m.id_motivo_recusa_documentacao, m.motivo
  FROM zelta_pec.motivo_recusa_documentacao m
 ORDER BY m.motivo
