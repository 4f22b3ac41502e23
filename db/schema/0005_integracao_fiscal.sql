-- Inbound supply invoices, the integration registry and log, the slaughter-data API's contingency
-- periods and the accounting-posting inconsistencies.

-- ZELTA_MAT.NOTA_ENTRADA / NOTA_ENTRADA_DOCUMENTOS — supply-side inbound invoice and the producer
-- invoices it covers; while one refers to a producer invoice, that invoice may not change.
CREATE SEQUENCE zelta_mat.sq_nota_entrada;
CREATE TABLE zelta_mat.nota_entrada (
  sequencial_nota_entrada  numeric      PRIMARY KEY DEFAULT nextval('zelta_mat.sq_nota_entrada'),
  codigo_empresa           numeric      NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  nota_entrada             numeric      NOT NULL,
  serie                    varchar(5),
  data_entrada             timestamp(0)
);
CREATE INDEX nota_entrada_empresa_ix ON zelta_mat.nota_entrada (codigo_empresa);

CREATE SEQUENCE zelta_mat.sq_nota_entrada_documentos;
CREATE TABLE zelta_mat.nota_entrada_documentos (
  id_nota_entrada_documentos  numeric PRIMARY KEY DEFAULT nextval('zelta_mat.sq_nota_entrada_documentos'),
  sequencial_nota_entrada     numeric NOT NULL REFERENCES zelta_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE,
  id_nota_fiscal_produtor     numeric NOT NULL REFERENCES zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor)
);
CREATE INDEX nota_entrada_documentos_nota_ix ON zelta_mat.nota_entrada_documentos (sequencial_nota_entrada);
CREATE INDEX nota_entrada_documentos_nfp_ix ON zelta_mat.nota_entrada_documentos (id_nota_fiscal_produtor);

-- ZELTA_MAT.INTEGRACAO_API — external APIs: base address and basic-authentication credentials.
-- The credentials are the plant's configuration, never part of a program.
CREATE SEQUENCE zelta_mat.sq_integracao_api;
CREATE TABLE zelta_mat.integracao_api (
  id_integracao_api  numeric      PRIMARY KEY DEFAULT nextval('zelta_mat.sq_integracao_api'),
  nome               varchar(100) NOT NULL,
  url                varchar(500),
  usuario            varchar(100),
  senha              varchar(200)
);
CREATE UNIQUE INDEX integracao_api_nome_uk ON zelta_mat.integracao_api (upper(nome));

-- ZELTA_MAT.INTEGRACAO_RECURSO — resources of an API. For HTTP APIs STORED_PROCEDURE is the service
-- path below the base address; for the Protheus integration it names the database procedure.
-- PONTEIRO_INTEGRACAO is the time of the last run as text, ULTIMA_MENSAGEM its outcome.
CREATE SEQUENCE zelta_mat.sq_integracao_recurso;
CREATE TABLE zelta_mat.integracao_recurso (
  id_integracao_recurso  numeric       PRIMARY KEY DEFAULT nextval('zelta_mat.sq_integracao_recurso'),
  id_integracao_api      numeric       NOT NULL REFERENCES zelta_mat.integracao_api (id_integracao_api),
  nome_recurso           varchar(100)  NOT NULL,
  stored_procedure       varchar(500),
  ponteiro_integracao    varchar(30),
  ultima_mensagem        varchar(4000),
  frequencia             numeric,
  id_job                 numeric,
  resolve_automatico     numeric(1)    DEFAULT 0 CHECK (resolve_automatico IN (0, 1))
);
CREATE INDEX integracao_recurso_api_ix ON zelta_mat.integracao_recurso (id_integracao_api, nome_recurso);

-- ZELTA_PCP.TERVANTAAPI_CONTINGENCIA — periods in which a production line works without the
-- slaughter-data API; the open period has DATA_FIM null.
CREATE SEQUENCE zelta_pcp.sq_tervantaapi_contingencia;
CREATE TABLE zelta_pcp.tervantaapi_contingencia (
  id_tervantaapi_contingencia  numeric      PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_tervantaapi_contingencia'),
  id_linha_producao            numeric      NOT NULL REFERENCES zelta_pcp.linha_producao (id_linha_producao),
  data_inicio                  timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  data_fim                     timestamp(0),
  motivo                       varchar(500)
);
CREATE INDEX tervantaapi_contingencia_linha_ix ON zelta_pcp.tervantaapi_contingencia (id_linha_producao, data_fim);

-- ZELTA_MAT.INTEGRACAO_LOG — one row per integration attempt. RESOLVE_INTEGRACAO 1 = still pending,
-- 0 = done; ID_RESOLVE_INTEGRACAO is the later row that resolved a pending one. CHAVE is the
-- business key sent (an order number, a date "dd/mm/yyyy", a lot number), kept as text;
-- CHAVE_CARACTER is an alternative text key of other integrations.
CREATE SEQUENCE zelta_mat.sq_integracao_log;
CREATE TABLE zelta_mat.integracao_log (
  id_integracao_log            numeric       PRIMARY KEY DEFAULT nextval('zelta_mat.sq_integracao_log'),
  id_integracao_recurso        numeric       REFERENCES zelta_mat.integracao_recurso (id_integracao_recurso),
  timestamp_log                timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
  identificador                varchar(200),
  chave                        varchar(100),
  chave_caracter               varchar(100),
  situacao                     varchar(100),
  mensagem_retorno             text,
  json_envio                   text,
  json_retorno                 text,
  resolve_integracao           numeric(1)    DEFAULT 0 CHECK (resolve_integracao IN (0, 1)),
  id_resolve_integracao        numeric       REFERENCES zelta_mat.integracao_log (id_integracao_log),
  id_tervantaapi_contingencia  numeric       REFERENCES zelta_pcp.tervantaapi_contingencia (id_tervantaapi_contingencia)
);
CREATE INDEX integracao_log_pendente_ix
  ON zelta_mat.integracao_log (id_integracao_recurso, identificador, chave, resolve_integracao);
CREATE INDEX integracao_log_resolve_ix ON zelta_mat.integracao_log (id_resolve_integracao);
CREATE INDEX integracao_log_contingencia_ix ON zelta_mat.integracao_log (id_tervantaapi_contingencia);

-- ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO — the accounting-posting inconsistencies listed to the user
-- after a posting failed (error text containing "CTB_ONLINE"); emptied once shown.
CREATE SEQUENCE zelta_fis.sq_inconsistencia_contabilizacao;
CREATE TABLE zelta_fis.inconsistencia_contabilizacao (
  id_inconsistencia_contabilizacao  numeric      PRIMARY KEY DEFAULT nextval('zelta_fis.sq_inconsistencia_contabilizacao'),
  codigo_empresa                    numeric,
  data                              timestamp(0),
  chave                             varchar(100),
  especie                           varchar(30),
  documento                         varchar(60),
  descricao_erro                    varchar(4000),
  usuario                           varchar(63)  DEFAULT session_user
);
CREATE INDEX inconsistencia_contabilizacao_data_ix ON zelta_fis.inconsistencia_contabilizacao (data, especie);

-- ZELTA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE — inconsistencies a posting routine found, waiting to be
-- recorded for the connection that ran the posting (SESSAO, see zelta.id_sessao()). The posting
-- routine leaves them here with pkg_inconsistencia_contabil__registrar, committed apart from the
-- posting it refuses, so that they outlive its rollback.
CREATE SEQUENCE zelta_fis.sq_inconsistencia_pendente;
CREATE TABLE zelta_fis.inconsistencia_contabil_pendente (
  id_inconsistencia_pendente  numeric       PRIMARY KEY DEFAULT nextval('zelta_fis.sq_inconsistencia_pendente'),
  sessao                      text          NOT NULL DEFAULT zelta.id_sessao(),
  codigo_empresa              numeric,
  data                        timestamp(0),
  chave                       varchar(100),
  especie                     varchar(30),
  documento                   varchar(60),
  descricao_erro              varchar(4000)
);
CREATE INDEX inconsistencia_contabil_pendente_sessao_ix ON zelta_fis.inconsistencia_contabil_pendente (sessao);
