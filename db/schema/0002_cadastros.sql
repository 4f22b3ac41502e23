-- Registers shared with the suite's other modules: states, cities, companies, entities, suppliers,
-- carriers, employees, fleet and production lines.
--
-- Kinds: keys, codes, quantities and values are numeric (the screens read them as double); dates are
-- timestamp(0); flags are numeric(1) holding 0 or 1.

-- ZELTA_MAT.ESTADO — Brazilian states. CODIGO_ORGAO_SEFAZ is the state's code in the electronic-invoice
-- access key; CODIGO_REGIAO_UF groups states for the ICMS tables (compared trimmed with ITEM_GRUPO_ICMS.DESTINO).
CREATE TABLE zelta_mat.estado (
  uf                  varchar(2)  PRIMARY KEY,
  nome                varchar(40) NOT NULL,
  codigo_regiao_uf    varchar(10),
  codigo_orgao_sefaz  numeric
);

-- ZELTA_FIN.CIDADE — cities. CODIGO is the IBGE municipality code. Postal codes point at ID_CIDADE;
-- some of the suite's statements join CEP.CODIGO_CIDADE to CODIGO instead, so the suite keeps both equal.
CREATE SEQUENCE zelta_fin.sq_cidade;
CREATE TABLE zelta_fin.cidade (
  id_cidade  numeric     PRIMARY KEY DEFAULT nextval('zelta_fin.sq_cidade'),
  codigo     numeric,
  descricao  varchar(60) NOT NULL,
  uf         varchar(2)  REFERENCES zelta_mat.estado (uf)
);
CREATE UNIQUE INDEX cidade_codigo_uk ON zelta_fin.cidade (codigo);
CREATE INDEX cidade_uf_ix ON zelta_fin.cidade (uf);

-- ZELTA_FIN.CEP — postal codes (eight digits, no dash) and their city.
CREATE TABLE zelta_fin.cep (
  cep            varchar(8)  PRIMARY KEY CHECK (cep ~ '^[0-9]{8}$'),
  codigo_cidade  numeric     NOT NULL REFERENCES zelta_fin.cidade (id_cidade),
  logradouro     varchar(100),
  bairro         varchar(60)
);
CREATE INDEX cep_codigo_cidade_ix ON zelta_fin.cep (codigo_cidade);

-- ZELTA_FIS.EMPRESA — the companies (plants) of the group. CGC is the company's CNPJ.
CREATE TABLE zelta_fis.empresa (
  codigo_empresa  numeric      PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  nome_fantasia   varchar(100),
  cgc             varchar(18),
  inscricao_estadual varchar(20),
  uf              varchar(2)   REFERENCES zelta_mat.estado (uf),
  logotipo        bytea
);
CREATE INDEX empresa_uf_ix ON zelta_fis.empresa (uf);

-- ZELTA_FIS.SITUACAO_TRIBUTARIA — ICMS tax situations. CODIGO_TIPO_TRIBUTACAO 1 means taxed.
CREATE TABLE zelta_fis.situacao_tributaria (
  codigo_situacao_tributaria  numeric      PRIMARY KEY,
  descricao                   varchar(100),
  codigo_tipo_tributacao      numeric      NOT NULL
);

-- ZELTA_MAT.NATUREZA_OPERACAO — fiscal operation natures (CFOP without the dot: 1101, 2101, 1901...).
CREATE TABLE zelta_mat.natureza_operacao (
  codigo_natureza_operacao  numeric      PRIMARY KEY,
  nome                      varchar(100) NOT NULL
);

-- ZELTA_VEN.ENTIDADE — every person and company the suite deals with (producers, advisers, carriers,
-- drivers...). CODIGO_ENTIDADE is the code users type; CPF_CNPJ is written with its punctuation.
CREATE SEQUENCE zelta_ven.sq_entidade;
CREATE TABLE zelta_ven.entidade (
  id_entidade      numeric      PRIMARY KEY DEFAULT nextval('zelta_ven.sq_entidade'),
  codigo_entidade  numeric      NOT NULL,
  nome             varchar(100) NOT NULL,
  fantasia         varchar(100),
  cpf_cnpj         varchar(18),
  ativa            numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);
CREATE UNIQUE INDEX entidade_codigo_entidade_uk ON zelta_ven.entidade (codigo_entidade);

-- ZELTA_VEN.V_ENTIDADE — the entities as the suite's searches show them.
CREATE VIEW zelta_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.cpf_cnpj, e.ativa
    FROM zelta_ven.entidade e;

-- ZELTA_VEN.TIPO_ENTIDADE and RELACIONAMENTO_ENTIDADE — roles of an entity. Code 5 is the producer
-- (pecuarista) role that the receiving searches are limited to.
CREATE SEQUENCE zelta_ven.sq_tipo_entidade;
CREATE TABLE zelta_ven.tipo_entidade (
  id_tipo_entidade      numeric     PRIMARY KEY DEFAULT nextval('zelta_ven.sq_tipo_entidade'),
  codigo_tipo_entidade  numeric     NOT NULL,
  descricao             varchar(60) NOT NULL
);
CREATE UNIQUE INDEX tipo_entidade_codigo_uk ON zelta_ven.tipo_entidade (codigo_tipo_entidade);

CREATE TABLE zelta_ven.relacionamento_entidade (
  id_entidade       numeric NOT NULL REFERENCES zelta_ven.entidade (id_entidade),
  id_tipo_entidade  numeric NOT NULL REFERENCES zelta_ven.tipo_entidade (id_tipo_entidade),
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);
CREATE INDEX relacionamento_entidade_tipo_ix ON zelta_ven.relacionamento_entidade (id_tipo_entidade);

-- ZELTA_VEN.TRANSPORTADORA — carriers.
CREATE SEQUENCE zelta_ven.sq_transportadora;
CREATE TABLE zelta_ven.transportadora (
  sequencial_transportadora  numeric      PRIMARY KEY DEFAULT nextval('zelta_ven.sq_transportadora'),
  id_entidade                numeric      REFERENCES zelta_ven.entidade (id_entidade),
  razao_social               varchar(100) NOT NULL
);
CREATE INDEX transportadora_id_entidade_ix ON zelta_ven.transportadora (id_entidade);

-- ZELTA_VEN.PRODUTO — products; a species of cattle is received as the product CODIGO_MATERIAL.
CREATE TABLE zelta_ven.produto (
  codigo_material  numeric      PRIMARY KEY,
  descricao        varchar(100) NOT NULL,
  unidade          varchar(6)
);

-- ZELTA_VEN.ITEM_GRUPO_ICMS — the ICMS group items: per group, operation nature and destination
-- region, the tax situation that applies.
CREATE SEQUENCE zelta_ven.sq_item_grupo_icms;
CREATE TABLE zelta_ven.item_grupo_icms (
  id_item_grupo_icms          numeric     PRIMARY KEY DEFAULT nextval('zelta_ven.sq_item_grupo_icms'),
  sequencial_grupo_icms       numeric     NOT NULL,
  codigo_natureza_operacao    numeric     NOT NULL REFERENCES zelta_mat.natureza_operacao (codigo_natureza_operacao),
  codigo_situacao_tributaria  numeric     NOT NULL REFERENCES zelta_fis.situacao_tributaria (codigo_situacao_tributaria),
  destino                     varchar(10) NOT NULL
);
CREATE INDEX item_grupo_icms_grupo_ix ON zelta_ven.item_grupo_icms (sequencial_grupo_icms, codigo_natureza_operacao);
CREATE INDEX item_grupo_icms_natureza_ix ON zelta_ven.item_grupo_icms (codigo_natureza_operacao);
CREATE INDEX item_grupo_icms_situacao_ix ON zelta_ven.item_grupo_icms (codigo_situacao_tributaria);

-- ZELTA_MAT.FORNECEDOR — suppliers; the producer of a purchase order is the supplier with the same entity.
CREATE SEQUENCE zelta_mat.sq_fornecedor;
CREATE TABLE zelta_mat.fornecedor (
  codigo_fornecedor  numeric      PRIMARY KEY DEFAULT nextval('zelta_mat.sq_fornecedor'),
  id_entidade        numeric      REFERENCES zelta_ven.entidade (id_entidade),
  razao_social       varchar(100) NOT NULL
);
CREATE INDEX fornecedor_id_entidade_ix ON zelta_mat.fornecedor (id_entidade);

-- ZELTA_MAT.NOTA_ENTRADA_PARAMETROS — per company, the edit mask of inbound document numbers.
CREATE TABLE zelta_mat.nota_entrada_parametros (
  codigo_empresa            numeric     PRIMARY KEY REFERENCES zelta_fis.empresa (codigo_empresa),
  mascara_numero_documento  varchar(30)
);

-- ZELTA_FIS.CONTROLE_TIMBRADO — printed-invoice authorisations (timbrado) of a supplier.
CREATE SEQUENCE zelta_fis.sq_controle_timbrado;
CREATE TABLE zelta_fis.controle_timbrado (
  id_controle_timbrado  numeric      PRIMARY KEY DEFAULT nextval('zelta_fis.sq_controle_timbrado'),
  codigo_fornecedor     numeric      NOT NULL REFERENCES zelta_mat.fornecedor (codigo_fornecedor),
  numero_timbrado       varchar(20)  NOT NULL,
  data_validade         timestamp(0)
);
CREATE INDEX controle_timbrado_fornecedor_ix ON zelta_fis.controle_timbrado (codigo_fornecedor, numero_timbrado);

-- ZELTA_RH.FUNCIONARIO — employees. USERNAME is the employee's database login (compared with the
-- session user); SITUACAO "A" is active. Drivers are employees too.
CREATE TABLE zelta_rh.funcionario (
  codigo_funcionario              numeric      PRIMARY KEY,
  id_entidade                     numeric      REFERENCES zelta_ven.entidade (id_entidade),
  nome                            varchar(100) NOT NULL,
  username                        varchar(63),
  situacao                        varchar(1)   NOT NULL DEFAULT 'A',
  permite_recepcionar_especie     numeric(1)   DEFAULT 0 CHECK (permite_recepcionar_especie IN (0, 1)),
  permite_pesomanual_recebimento  numeric(1)   DEFAULT 0 CHECK (permite_pesomanual_recebimento IN (0, 1))
);
CREATE INDEX funcionario_id_entidade_ix ON zelta_rh.funcionario (id_entidade);
CREATE INDEX funcionario_username_ix ON zelta_rh.funcionario (username);
CREATE INDEX funcionario_nome_ix ON zelta_rh.funcionario (nome);

-- ZELTA_FRO.TIPO_FROTA — fleet types; purchasing screens only offer those with VISIBILIDADE_COMPRAS = 1.
CREATE TABLE zelta_fro.tipo_frota (
  codigo_tipo           numeric     PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  visibilidade_compras  numeric(1)  DEFAULT 1 CHECK (visibilidade_compras IN (0, 1))
);

-- ZELTA_FRO.EQUIPAMENTO — vehicles, found by plate and plate state. ATIVO_INATIVO "A" is active;
-- CARIMBO_RECEPCAO is the reception stamp a cattle truck must carry to unload at the plant.
CREATE TABLE zelta_fro.equipamento (
  codigo_equipamento  numeric      PRIMARY KEY,
  codigo_tipo         numeric      REFERENCES zelta_fro.tipo_frota (codigo_tipo),
  descricao           varchar(100),
  numero_placa        varchar(10)  NOT NULL,
  uf_placa            varchar(2),
  ativo_inativo       varchar(1)   NOT NULL DEFAULT 'A' CHECK (ativo_inativo IN ('A', 'I')),
  carimbo_recepcao    varchar(40)
);
CREATE INDEX equipamento_placa_ix ON zelta_fro.equipamento (numero_placa, uf_placa);
CREATE INDEX equipamento_codigo_tipo_ix ON zelta_fro.equipamento (codigo_tipo);

-- ZELTA_PCP.LINHA_PRODUCAO — production lines of a company. TIPO_PROCESSO "M" is slaughter
-- (matança), the only kind cattle is received for. PESAGEM_ITEM_RECEBIMENTO 1 weighs the received
-- animals per item; UTILIZA_INTEG_API_TERVANTA 1 announces receipts to the slaughter-data API, and
-- MODO_OPERACAO_INTEGRACAO other than 0 keeps that integration offline (logged, not sent).
CREATE SEQUENCE zelta_pcp.sq_linha_producao;
CREATE TABLE zelta_pcp.linha_producao (
  id_linha_producao           numeric      PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_linha_producao'),
  codigo_empresa              numeric      NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  descricao                   varchar(60)  NOT NULL,
  ativa                       numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  tipo_processo               varchar(1)   NOT NULL,
  pesagem_item_recebimento    numeric(1)   DEFAULT 0 CHECK (pesagem_item_recebimento IN (0, 1)),
  utiliza_integ_api_tervanta  numeric(1)   DEFAULT 0 CHECK (utiliza_integ_api_tervanta IN (0, 1)),
  modo_operacao_integracao    numeric(1)   DEFAULT 0 CHECK (modo_operacao_integracao IN (0, 1))
);
CREATE INDEX linha_producao_empresa_ix ON zelta_pcp.linha_producao (codigo_empresa, ativa, tipo_processo);
