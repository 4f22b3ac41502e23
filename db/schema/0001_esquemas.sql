SET client_min_messages = warning;

-- Schemas of the suite and the module's role.
--
-- The suite keeps its objects in nine schemas, one per business area. Suite users are login roles
-- granted zelta_user; the module enables it with SET ROLE zelta_user. Objects are owned by the
-- administrator that runs the migrations; zelta_user gets every privilege the screens need.

CREATE SCHEMA IF NOT EXISTS zelta;      -- suite-wide objects (session hand-over, configuration, permissions)
CREATE SCHEMA IF NOT EXISTS zelta_pec;  -- livestock: purchase orders, receipts, weighings, slaughter lots, producer invoices
CREATE SCHEMA IF NOT EXISTS zelta_ven;  -- entities, carriers, products
CREATE SCHEMA IF NOT EXISTS zelta_fis;  -- companies, tax tables, stamped forms, accounting inconsistencies
CREATE SCHEMA IF NOT EXISTS zelta_fin;  -- cities and postal codes
CREATE SCHEMA IF NOT EXISTS zelta_mat;  -- suppliers, operation natures, inbound invoices, integration registry
CREATE SCHEMA IF NOT EXISTS zelta_pcp;  -- production lines, scale parameters
CREATE SCHEMA IF NOT EXISTS zelta_rh;   -- employees
CREATE SCHEMA IF NOT EXISTS zelta_fro;  -- fleet

-- Roles are cluster-wide: another database of the same cluster may have created it already,
-- possibly at this very moment.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zelta_user') THEN
    CREATE ROLE zelta_user NOLOGIN;
  END IF;
EXCEPTION
  WHEN duplicate_object OR unique_violation THEN NULL;
END $$;

GRANT USAGE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;

-- Objects created later by the migrating role are granted as they appear.
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  GRANT ALL ON TABLES TO zelta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  GRANT ALL ON SEQUENCES TO zelta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  GRANT EXECUTE ON FUNCTIONS TO zelta_user;

-- The migration register is the administrator's: the suite's users may read it, not rewrite it.
GRANT SELECT ON zelta.schema_migration TO zelta_user;
