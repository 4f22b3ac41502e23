-- Privileges of the suite's role, renewed on every migration so that objects of any origin are
-- covered. Suite users are login roles (NOINHERIT) granted zelta_user: they have no right on the
-- suite's objects until the module enables the role with SET ROLE zelta_user.
--
-- The role reads and writes rows, takes sequence values and runs the routines, and nothing more:
-- no TRIGGER (a trigger of a workstation's would run with the rights of whoever writes the table
-- next, the administrator included), no TRUNCATE, no REFERENCES, no setval, no CREATE, no TEMP.
REVOKE ALL ON ALL TABLES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM zelta_user;
GRANT SELECT, INSERT, UPDATE, DELETE
  ON ALL TABLES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM zelta_user;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;

-- The schemas are entered, never extended.
REVOKE CREATE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM PUBLIC, zelta_user;
GRANT USAGE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The migration register belongs to the administrator.
REVOKE ALL ON zelta.schema_migration FROM zelta_user;

-- The host's parameter rows are reached only through the view ZELTA.ZELTA_SESSION, which shows a
-- connection its own rows: the stored rows of other connections (passwords among them) stay hidden.
REVOKE ALL ON zelta.zelta_session_dados FROM zelta_user;

-- The plant's database: only the logins granted CONNECT on it come in (scripts/db login), and
-- nobody creates schemas or temporary tables in it. (A database cloned from this one starts with
-- PostgreSQL's defaults again: scripts/db create repeats this for it.)
DO $$
BEGIN
  EXECUTE format('REVOKE CONNECT, TEMPORARY, CREATE ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('REVOKE TEMPORARY, CREATE ON DATABASE %I FROM zelta_user', current_database());
END $$;

-- Scale presets are the plant's data: the module reads them, and a workstation's scale takes one
-- only through PKG_PARAMETRO_BALANCA_ITEM.APLICAR_PREDEFINICAO.
REVOKE INSERT, UPDATE, DELETE ON zelta_pcp.predefinicao_balanca FROM zelta_user;
