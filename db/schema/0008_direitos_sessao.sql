-- The module's role gets only what the screens need, and the host's parameter rows stay with the
-- connection that wrote them.

-- Key of a connection for the life of the server: its process number and the moment that process
-- started (in microseconds since the epoch, whatever the session's time zone). Two connections
-- alive at once never share a process number, and a later connection that gets the number of an
-- earlier one started after it, so no key is ever given twice. The start moment of a process is
-- shown only to roles that may read every session's statistics, and the module's role is not one
-- of them: the key is read with the rights of this routine's owner (the administrator).
CREATE OR REPLACE FUNCTION zelta.chave_sessao(p_pid integer, p_inicio timestamptz)
  RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT p_pid::text || '@' || (extract(epoch FROM p_inicio) * 1000000)::bigint::text
$$;

CREATE OR REPLACE FUNCTION zelta.id_sessao()
  RETURNS text
  LANGUAGE plpgsql STABLE PARALLEL RESTRICTED SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_chave text;
BEGIN
  SELECT zelta.chave_sessao(s.pid, s.backend_start) INTO v_chave
    FROM pg_stat_get_activity(pg_backend_pid()) s;
  -- Never a weaker key: without the start moment a reused process number would match.
  IF v_chave IS NULL THEN
    RAISE EXCEPTION 'Chave da sessão indisponível: o dono de zelta.id_sessao() precisa ler as estatísticas das sessões (pg_read_all_stats).';
  END IF;
  RETURN v_chave;
END;
$$;

-- The parameter rows of connections that no longer exist (a host that died, a workstation
-- switched off) go as soon as anyone writes new ones. Only when every live connection is visible:
-- a key that cannot be checked is never taken for a dead one.
CREATE OR REPLACE FUNCTION zelta.limpa_sessoes_encerradas()
  RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) s WHERE s.backend_start IS NULL AND s.pid IS NOT NULL
                AND s.backend_type = 'client backend') THEN
    RETURN NULL;
  END IF;
  DELETE FROM zelta.zelta_session_dados d
   WHERE NOT EXISTS (SELECT 1 FROM pg_stat_get_activity(NULL) s
                      WHERE zelta.chave_sessao(s.pid, s.backend_start) = d.sessao);
  RETURN NULL;
END;
$$;

CREATE TRIGGER zelta_session_dados_limpeza
  AFTER INSERT ON zelta.zelta_session_dados
  FOR EACH STATEMENT EXECUTE FUNCTION zelta.limpa_sessoes_encerradas();

-- The view's own condition runs before any condition of the reader: a function of the reader's
-- in the WHERE clause never sees (and can never print) another connection's rows.
ALTER VIEW zelta.zelta_session SET (security_barrier = true);

-- What the module's role may do with objects the migrating role creates from here on: read and
-- write rows, take sequence values, run routines; nothing else (no TRIGGER, TRUNCATE, REFERENCES,
-- no setval). The grants on existing objects are renewed by db/routines/99_privilegios.sql.
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  REVOKE ALL ON TABLES FROM zelta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO zelta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  REVOKE ALL ON SEQUENCES FROM zelta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  GRANT USAGE ON SEQUENCES TO zelta_user;
-- (Routines: PostgreSQL lets every role run a new one; db/routines/99_privilegios.sql takes that
-- away from the suite's routines on every migration and leaves them to the module's role.)
