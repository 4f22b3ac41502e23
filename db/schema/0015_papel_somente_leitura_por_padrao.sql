-- A table created from here on is only readable by the module's role until the grants of
-- db/routines/99_privilegios.sql name the columns its statements write: a write right is given
-- because a statement of the module needs it, never by default.
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  REVOKE INSERT, UPDATE, DELETE ON TABLES FROM zelta_user;
