-- How long one call to a peer (the slaughter-data API, the webhook receiver) may take as a whole
-- while a receipt is closed or reopened, the order locked meanwhile; null means 60 seconds.
ALTER TABLE zelta.config_zelta
  ADD COLUMN segundos_limite_integracao numeric CHECK (segundos_limite_integracao > 0);
COMMENT ON COLUMN zelta.config_zelta.segundos_limite_integracao IS
  'seconds one call to an integration peer may take as a whole; null = 60';
