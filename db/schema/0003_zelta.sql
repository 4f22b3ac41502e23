-- Suite-wide objects: the host's parameter hand-over, the configuration row and the user permissions.

-- Session key of the current connection: its server process and the moment that process started,
-- so that a later connection that happens to get the same process number never sees the rows of
-- an earlier one.
CREATE FUNCTION zelta.id_sessao() RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT pg_backend_pid()::text || '@' ||
         coalesce(to_char((SELECT s.backend_start FROM pg_stat_get_activity(pg_backend_pid()) s),
                          'YYYYMMDDHH24MISSUS'), '')
$$;

-- ZELTA.ZELTA_SESSION — the host writes its connection parameters here (NAME = "*BDE*" + parameter
-- name, C_VALUE = value, N_VALUE = order) and the module reads and deletes them on the same
-- connection. Like the suite's session-temporary table, every connection sees only the rows it
-- wrote itself: two workstations starting at once never read (or delete) each other's parameters,
-- passwords included. The rows live in ZELTA_SESSION_DADOS, keyed by the writing connection; the
-- view ZELTA_SESSION takes inserts, reads and deletes.
CREATE TABLE zelta.zelta_session_dados (
  sessao        text          NOT NULL DEFAULT zelta.id_sessao(),
  name          varchar(100)  NOT NULL,
  c_value       varchar(4000),
  n_value       numeric,
  data_criacao  timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX zelta_session_dados_sessao_ix ON zelta.zelta_session_dados (sessao, name);

CREATE VIEW zelta.zelta_session AS
  SELECT d.name, d.c_value, d.n_value
    FROM zelta.zelta_session_dados d
   WHERE d.sessao = zelta.id_sessao()
  WITH CASCADED CHECK OPTION;

-- ZELTA.CONFIG_ZELTA — the suite's configuration, a single row read one column at a time.
CREATE TABLE zelta.config_zelta (
  id_config_zelta                numeric(1)   PRIMARY KEY DEFAULT 1 CHECK (id_config_zelta = 1),
  calculo_faturamento            varchar(30),   -- "METODO_C" prints the weighing ticket compressed
  codigo_pais_empresa            numeric,       -- 55 Brazil (plate mask "LLL 0A00"); 5860 Paraguay (timbrado)
  layout_ticket_balancao_receb   varchar(30),   -- "LAYOUT_A", "LAYOUT_B" or the standard ticket
  lotes_abate_manual_reservados  numeric(1)   DEFAULT 0 CHECK (lotes_abate_manual_reservados IN (0, 1)),
  utiliza_ordem_recebimento      numeric(1)   DEFAULT 0 CHECK (utiliza_ordem_recebimento IN (0, 1)),
  arquivo_balancao               varchar(255),  -- weight file of an outside scale program; null = live scale
  permite_pecuarista_nulo_oc     numeric(1)   DEFAULT 0 CHECK (permite_pecuarista_nulo_oc IN (0, 1))
);

-- ZELTA.USUARIO_PERMISSAO — what a user may not do in the suite's record screens: 1 in NO_INSERT,
-- NO_UPDATE or NO_DELETE forbids inserting, changing or deleting. A user without a row may do all.
-- USUARIO is the login role name, compared without regard to case.
CREATE TABLE zelta.usuario_permissao (
  usuario    varchar(63) PRIMARY KEY,
  no_insert  numeric(1)  DEFAULT 0 CHECK (no_insert IN (0, 1)),
  no_update  numeric(1)  DEFAULT 0 CHECK (no_update IN (0, 1)),
  no_delete  numeric(1)  DEFAULT 0 CHECK (no_delete IN (0, 1))
);
CREATE UNIQUE INDEX usuario_permissao_upper_uk ON zelta.usuario_permissao (upper(usuario));

-- ZELTA.USUARIO_EMPRESA — the companies a user may work with. A user with no row at all works with
-- every company; as soon as a user has rows, only those companies.
CREATE TABLE zelta.usuario_empresa (
  usuario         varchar(63) NOT NULL,
  codigo_empresa  numeric     NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE INDEX usuario_empresa_upper_ix ON zelta.usuario_empresa (upper(usuario), codigo_empresa);
CREATE INDEX usuario_empresa_empresa_ix ON zelta.usuario_empresa (codigo_empresa);

-- ZELTA.MENSAGEM_RESTRICAO — the suite's own wording for a constraint, used by the error wording
-- routine before its generic texts (e.g. a unique key that means "this invoice was already entered").
CREATE TABLE zelta.mensagem_restricao (
  nome_restricao  varchar(63)   PRIMARY KEY,
  mensagem        varchar(1000) NOT NULL
);
