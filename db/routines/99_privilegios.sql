-- Privileges of the suite's role, renewed on every migration so that objects of any origin are
-- covered. Suite users are login roles granted zelta_user and enable it with SET ROLE zelta_user.
GRANT USAGE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
GRANT ALL ON ALL TABLES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
GRANT ALL ON ALL SEQUENCES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;

-- The migration register belongs to the administrator.
REVOKE ALL ON zelta.schema_migration FROM zelta_user;
GRANT SELECT ON zelta.schema_migration TO zelta_user;

-- The host's parameter rows are reached only through the view ZELTA.ZELTA_SESSION, which shows a
-- connection its own rows: the stored rows of other connections (passwords among them) stay hidden.
REVOKE ALL ON zelta.zelta_session_dados FROM zelta_user;
