-- Where each truck weight came from. Plants audit typed weights: beside the gross weight and the
-- tare, each truck weighing records the source of each (B scale, A weight file, D typed,
-- P a weighing already registered at the truck scale), the login that took it and the server
-- moment it was taken. Rows written before, or by a path that does not say where its weight came
-- from, keep the three columns empty: unknown, never a guess.
ALTER TABLE zelta_pec.pesagem_gado
  ADD COLUMN origem_peso_bruto   varchar(1)   CHECK (origem_peso_bruto IN ('B', 'A', 'D', 'P')),
  ADD COLUMN usuario_peso_bruto  varchar(63),
  ADD COLUMN momento_peso_bruto  timestamp(0),
  ADD COLUMN origem_tara         varchar(1)   CHECK (origem_tara IN ('B', 'A', 'D', 'P')),
  ADD COLUMN usuario_tara        varchar(63),
  ADD COLUMN momento_tara        timestamp(0);

COMMENT ON COLUMN zelta_pec.pesagem_gado.origem_peso_bruto IS 'source of the gross weight: B scale, A weight file, D typed, P registered weighing; null unknown';
COMMENT ON COLUMN zelta_pec.pesagem_gado.usuario_peso_bruto IS 'login that took the gross weight';
COMMENT ON COLUMN zelta_pec.pesagem_gado.momento_peso_bruto IS 'server moment the gross weight was taken';
COMMENT ON COLUMN zelta_pec.pesagem_gado.origem_tara IS 'source of the tare: B scale, A weight file, D typed, P registered weighing; null unknown';
COMMENT ON COLUMN zelta_pec.pesagem_gado.usuario_tara IS 'login that took the tare';
COMMENT ON COLUMN zelta_pec.pesagem_gado.momento_tara IS 'server moment the tare was taken';

-- How old the last stable reading of a live scale may be when the gross or the tare is taken
-- from it; null means 3 seconds.
ALTER TABLE zelta.config_zelta ADD COLUMN segundos_leitura_balanca numeric CHECK (segundos_leitura_balanca > 0);
COMMENT ON COLUMN zelta.config_zelta.segundos_leitura_balanca IS 'seconds a stable scale reading stays valid for a truck weight; null = 3';

-- The user and the moment are the server's word, not the workstation's: whoever writes a weight
-- with its source is recorded as the login of the session, and a moment cannot lie in the future.
-- A weight changed without a new source or moment no longer has the recorded one: it becomes
-- unknown.
CREATE OR REPLACE FUNCTION zelta_pec.pesagem_gado__origem() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  agora timestamp(0) := localtimestamp(0);
BEGIN
  IF TG_OP = 'INSERT' OR NEW.peso_bruto IS DISTINCT FROM OLD.peso_bruto
     OR NEW.origem_peso_bruto IS DISTINCT FROM OLD.origem_peso_bruto
     OR NEW.momento_peso_bruto IS DISTINCT FROM OLD.momento_peso_bruto
     OR NEW.usuario_peso_bruto IS DISTINCT FROM OLD.usuario_peso_bruto THEN
    IF TG_OP = 'UPDATE' AND NEW.origem_peso_bruto IS NOT DISTINCT FROM OLD.origem_peso_bruto
       AND NEW.momento_peso_bruto IS NOT DISTINCT FROM OLD.momento_peso_bruto THEN
      NEW.origem_peso_bruto := NULL;
    END IF;
    IF NEW.origem_peso_bruto IS NULL THEN
      NEW.usuario_peso_bruto := NULL;
      NEW.momento_peso_bruto := NULL;
    ELSE
      NEW.usuario_peso_bruto := session_user;
      NEW.momento_peso_bruto := LEAST(COALESCE(NEW.momento_peso_bruto, agora), agora);
    END IF;
  END IF;
  IF TG_OP = 'INSERT' OR NEW.tara IS DISTINCT FROM OLD.tara
     OR NEW.origem_tara IS DISTINCT FROM OLD.origem_tara
     OR NEW.momento_tara IS DISTINCT FROM OLD.momento_tara
     OR NEW.usuario_tara IS DISTINCT FROM OLD.usuario_tara THEN
    IF TG_OP = 'UPDATE' AND NEW.origem_tara IS NOT DISTINCT FROM OLD.origem_tara
       AND NEW.momento_tara IS NOT DISTINCT FROM OLD.momento_tara THEN
      NEW.origem_tara := NULL;
    END IF;
    IF NEW.origem_tara IS NULL THEN
      NEW.usuario_tara := NULL;
      NEW.momento_tara := NULL;
    ELSE
      NEW.usuario_tara := session_user;
      NEW.momento_tara := LEAST(COALESCE(NEW.momento_tara, agora), agora);
    END IF;
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER pesagem_gado_origem BEFORE INSERT OR UPDATE ON zelta_pec.pesagem_gado
  FOR EACH ROW EXECUTE FUNCTION zelta_pec.pesagem_gado__origem();
