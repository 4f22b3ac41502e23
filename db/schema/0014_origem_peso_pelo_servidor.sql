-- The source, login and moment of a truck weight are the server's word, not the workstation's.
--
-- A weight taken from the scale (B), from the weight file (A) or from a weighing registered at the
-- truck scale (P) is first registered by the module's scale path through a routine with its
-- owner's rights (zelta_pec.pkg_pesagem_gado__registrar_leitura), which stamps the login and the
-- server's moment here. When the weighing row is stored with a changed weight, the server looks
-- for the newest reading of that row and side registered by the same login: the same weight takes
-- that reading's source, login and moment; any other weight is typed (D), by the writing login, at
-- the server's moment of the write. A weight of 0 (or none) has no source. What the client sends
-- in the source columns is never taken, and they do not change while the weight does not.
-- The administrator (the tables' owner: data loads, corrections) writes the columns as he gives
-- them; rows he loads without a source keep it unknown.

CREATE SEQUENCE zelta_pec.sq_pesagem_gado_leitura;
CREATE TABLE zelta_pec.pesagem_gado_leitura (
  id_pesagem_gado_leitura  numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_pesagem_gado_leitura'),
  id_pesagem_gado          numeric      NOT NULL,  -- the weighing row, which may not be stored yet
  lado                     varchar(1)   NOT NULL CHECK (lado IN ('B', 'T')),  -- B gross, T tare
  peso                     numeric      NOT NULL,
  origem                   varchar(1)   NOT NULL CHECK (origem IN ('B', 'A', 'P')),
  id_pesagem               numeric,     -- the registered weighing a P reading came from
  usuario                  varchar(63)  NOT NULL DEFAULT session_user,
  momento                  timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX pesagem_gado_leitura_pesagem_ix
  ON zelta_pec.pesagem_gado_leitura (id_pesagem_gado, lado, usuario, id_pesagem_gado_leitura);
COMMENT ON TABLE zelta_pec.pesagem_gado_leitura IS
  'truck weights taken from the scale, the weight file or a registered weighing, as the scale path registered them';

CREATE OR REPLACE FUNCTION zelta_pec.pesagem_gado__origem() RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  agora timestamp(0) := localtimestamp(0);
  l zelta_pec.pesagem_gado_leitura%ROWTYPE;
BEGIN
  IF pg_has_role(current_user, (SELECT c.relowner FROM pg_catalog.pg_class c WHERE c.oid = TG_RELID), 'USAGE') THEN
    RETURN NEW;
  END IF;
  -- Gross weight.
  IF TG_OP = 'INSERT' OR NEW.peso_bruto IS DISTINCT FROM OLD.peso_bruto THEN
    l := NULL;
    SELECT * INTO l FROM zelta_pec.pesagem_gado_leitura r
     WHERE r.id_pesagem_gado = NEW.id_pesagem_gado AND r.lado = 'B' AND r.usuario = session_user
     ORDER BY r.id_pesagem_gado_leitura DESC LIMIT 1;
    IF coalesce(NEW.peso_bruto, 0) = 0 THEN
      NEW.origem_peso_bruto := NULL; NEW.usuario_peso_bruto := NULL; NEW.momento_peso_bruto := NULL;
    ELSIF l.peso = NEW.peso_bruto THEN
      NEW.origem_peso_bruto := l.origem; NEW.usuario_peso_bruto := l.usuario; NEW.momento_peso_bruto := l.momento;
    ELSE
      NEW.origem_peso_bruto := 'D'; NEW.usuario_peso_bruto := session_user; NEW.momento_peso_bruto := agora;
    END IF;
  ELSE
    NEW.origem_peso_bruto := OLD.origem_peso_bruto;
    NEW.usuario_peso_bruto := OLD.usuario_peso_bruto;
    NEW.momento_peso_bruto := OLD.momento_peso_bruto;
  END IF;
  -- Tare.
  IF TG_OP = 'INSERT' OR NEW.tara IS DISTINCT FROM OLD.tara THEN
    l := NULL;
    SELECT * INTO l FROM zelta_pec.pesagem_gado_leitura r
     WHERE r.id_pesagem_gado = NEW.id_pesagem_gado AND r.lado = 'T' AND r.usuario = session_user
     ORDER BY r.id_pesagem_gado_leitura DESC LIMIT 1;
    IF coalesce(NEW.tara, 0) = 0 THEN
      NEW.origem_tara := NULL; NEW.usuario_tara := NULL; NEW.momento_tara := NULL;
    ELSIF l.peso = NEW.tara THEN
      NEW.origem_tara := l.origem; NEW.usuario_tara := l.usuario; NEW.momento_tara := l.momento;
    ELSE
      NEW.origem_tara := 'D'; NEW.usuario_tara := session_user; NEW.momento_tara := agora;
    END IF;
  ELSE
    NEW.origem_tara := OLD.origem_tara;
    NEW.usuario_tara := OLD.usuario_tara;
    NEW.momento_tara := OLD.momento_tara;
  END IF;
  RETURN NEW;
END $$;
