-- The integration log's moment is text, as the suite writes it ("dd/mm/yyyy hh:mm:ss", the
-- workstation's short date and long time); a text column takes it whether a client sends text or
-- a date-time.
ALTER TABLE zelta_mat.integracao_log
  ALTER COLUMN timestamp_log DROP DEFAULT,
  ALTER COLUMN timestamp_log TYPE varchar(30) USING to_char(timestamp_log, 'DD/MM/YYYY HH24:MI:SS'),
  ALTER COLUMN timestamp_log SET DEFAULT to_char(localtimestamp(0), 'DD/MM/YYYY HH24:MI:SS');

COMMENT ON COLUMN zelta_mat.integracao_log.timestamp_log IS 'moment of the attempt as text, dd/mm/yyyy hh24:mi:ss';
COMMENT ON COLUMN zelta_pec.pecuarista.cpf_cnpj IS 'producer document for the tax authority, digits only';
COMMENT ON COLUMN zelta_pec.pecuarista.cnpj IS 'producer CNPJ, digits only';
COMMENT ON COLUMN zelta_ven.entidade.cpf_cnpj IS 'CPF or CNPJ as written, with its punctuation';
