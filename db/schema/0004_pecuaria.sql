-- Livestock (ZELTA_PEC): species, farms, producers, purchase orders, receipts, truck weighings,
-- slaughter lots, pens, producer invoices and the document check.
--
-- A purchase order has order items, receipts, truck weighings, producer invoices, slaughter lots,
-- settlements and document checks; a receipt has receipt items; a receipt item has pen allocations,
-- pen weighings and kill lots; a producer invoice has invoice items and sanitary certificates.

-- ESPECIE_GADO — species/category of cattle (Boi, Vaca, Novilha...). SEXO "M" or "F" splits the
-- totals; ID_RACA_PADRAO is the breed given to automatically created receipt items.
CREATE TABLE zelta_pec.raca (
  id_raca      numeric     PRIMARY KEY,
  codigo_raca  numeric     NOT NULL,
  descricao    varchar(60) NOT NULL
);
CREATE UNIQUE INDEX raca_codigo_raca_uk ON zelta_pec.raca (codigo_raca);

CREATE TABLE zelta_pec.especie_gado (
  id_especie_gado              numeric     PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  sexo                         varchar(1)  NOT NULL CHECK (sexo IN ('M', 'F')),
  ativo                        numeric(1)  NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  codigo_material_recebimento  numeric     REFERENCES zelta_ven.produto (codigo_material),
  id_raca_padrao               numeric     REFERENCES zelta_pec.raca (id_raca)
);
CREATE INDEX especie_gado_material_ix ON zelta_pec.especie_gado (codigo_material_recebimento);
CREATE INDEX especie_gado_raca_padrao_ix ON zelta_pec.especie_gado (id_raca_padrao);

-- PROPRIEDADE_RURAL — farms; ID_ENTIDADE is the owner. CNPJ_PROPRIEDADE is kept as a number.
CREATE SEQUENCE zelta_pec.sq_propriedade_rural;
CREATE TABLE zelta_pec.propriedade_rural (
  id_propriedade_rural  numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_propriedade_rural'),
  descricao             varchar(100) NOT NULL,
  id_entidade           numeric      NOT NULL REFERENCES zelta_ven.entidade (id_entidade),
  cep                   varchar(8)   REFERENCES zelta_fin.cep (cep),
  cnpj_propriedade      numeric,
  inscricao_produtor    varchar(20),
  endereco              varchar(100),
  numero                varchar(10),
  telefone              varchar(20)
);
CREATE INDEX propriedade_rural_entidade_ix ON zelta_pec.propriedade_rural (id_entidade);
CREATE INDEX propriedade_rural_cep_ix ON zelta_pec.propriedade_rural (cep);

-- PROPRIEDADE_RURAL_DISTANCIA — road distance (km) from a farm to a company's plant, per road kind:
-- "T" dirt road (terra), "A" paved road (asfalto).
CREATE SEQUENCE zelta_pec.sq_propriedade_rural_distancia;
CREATE TABLE zelta_pec.propriedade_rural_distancia (
  id_propriedade_rural_distancia  numeric    PRIMARY KEY DEFAULT nextval('zelta_pec.sq_propriedade_rural_distancia'),
  id_propriedade_rural            numeric    NOT NULL REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural) ON DELETE CASCADE,
  codigo_empresa                  numeric    NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  tipo_estrada                    varchar(1) NOT NULL CHECK (tipo_estrada IN ('T', 'A')),
  distancia                       numeric    NOT NULL DEFAULT 0 CHECK (distancia >= 0)
);
CREATE UNIQUE INDEX propriedade_rural_distancia_uk
  ON zelta_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, tipo_estrada);
CREATE INDEX propriedade_rural_distancia_empresa_ix ON zelta_pec.propriedade_rural_distancia (codigo_empresa);

-- HISTORICO_BLOQUEIO_PROPRIEDADE — blocks and releases of a farm; its state is the latest row
-- (TIPO "B" blocked, "D" released).
CREATE SEQUENCE zelta_pec.sq_historico_bloqueio_propried;
CREATE TABLE zelta_pec.historico_bloqueio_propriedade (
  id_historico_bloqueio  numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_historico_bloqueio_propried'),
  id_propriedade_rural   numeric      NOT NULL REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  data                   timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  tipo                   varchar(1)   NOT NULL CHECK (tipo IN ('B', 'D')),
  motivo                 varchar(500),
  usuario                varchar(63)
);
CREATE INDEX historico_bloqueio_propriedade_ix ON zelta_pec.historico_bloqueio_propriedade (id_propriedade_rural, data);

-- PECUARISTA — producer data of an entity. The producer's document is CPF_CNPJ when POSSUI_CNPJ is
-- 0, otherwise CNPJ; the tax authority gets CNPJ when UTILIZA_CNPJ_SEFAZ is 1.
CREATE SEQUENCE zelta_pec.sq_pecuarista;
CREATE TABLE zelta_pec.pecuarista (
  id_pecuarista       numeric     PRIMARY KEY DEFAULT nextval('zelta_pec.sq_pecuarista'),
  id_entidade         numeric     NOT NULL REFERENCES zelta_ven.entidade (id_entidade),
  cnpj                varchar(18),
  cpf_cnpj            varchar(18),
  possui_cnpj         numeric(1)  DEFAULT 0 CHECK (possui_cnpj IN (0, 1)),
  utiliza_cnpj_sefaz  numeric(1)  DEFAULT 0 CHECK (utiliza_cnpj_sefaz IN (0, 1))
);
CREATE UNIQUE INDEX pecuarista_id_entidade_uk ON zelta_pec.pecuarista (id_entidade);

-- PECUARISTA_ASSINATURA — the producer's signature cards; the card in force has DATA_VIGENCIA null
-- (a date closes a card that was replaced).
CREATE SEQUENCE zelta_pec.sq_pecuarista_assinatura;
CREATE TABLE zelta_pec.pecuarista_assinatura (
  id_pecuarista_assinatura   numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_pecuarista_assinatura'),
  id_pecuarista              numeric      NOT NULL REFERENCES zelta_pec.pecuarista (id_pecuarista),
  cartao_assinatura_nome     varchar(255),
  cartao_assinatura_arquivo  bytea,
  data_vigencia              timestamp(0)
);
CREATE INDEX pecuarista_assinatura_pecuarista_ix ON zelta_pec.pecuarista_assinatura (id_pecuarista, data_vigencia);

CREATE SEQUENCE zelta_pec.sq_motivo_recusa_documentacao;
CREATE TABLE zelta_pec.motivo_recusa_documentacao (
  id_motivo_recusa_documentacao  numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_motivo_recusa_documentacao'),
  motivo                         varchar(200) NOT NULL
);

-- DESTINO_ABATE — slaughter destinations (markets). A destination may demand the signature check
-- of the documents; when the check refuses them and REBAIXA_PROCEDENCIA_LOTE_AUT is 1, the lots move
-- to the next active destination of TIPO_DESTINO "P" without the check, by PRIORIDADE (null = 0).
CREATE SEQUENCE zelta_pec.sq_destino_abate;
CREATE TABLE zelta_pec.destino_abate (
  id_destino_abate              numeric     PRIMARY KEY DEFAULT nextval('zelta_pec.sq_destino_abate'),
  descricao                     varchar(60) NOT NULL,
  exige_conferencia_assinatura  numeric(1)  DEFAULT 0 CHECK (exige_conferencia_assinatura IN (0, 1)),
  rebaixa_procedencia_lote_aut  numeric(1)  DEFAULT 0 CHECK (rebaixa_procedencia_lote_aut IN (0, 1)),
  ativo                         numeric(1)  DEFAULT 1 CHECK (ativo IN (0, 1)),
  prioridade                    numeric,
  tipo_destino                  varchar(1)
);
CREATE INDEX destino_abate_proxima_ix ON zelta_pec.destino_abate (tipo_destino, ativo, exige_conferencia_assinatura, prioridade);

-- PARAMETROS — livestock parameters per company.
--   APROVACAO_ORDEM_COMPRA 1: purchase orders are approved ("AP") before they can be received;
--     0: closed purchases ("FE") are received.
--   PESAGEM_RECEBIMENTO 0: each receipt weighs its own truck; otherwise trucks are weighed on the
--     receiving detail's weighing tab and linked to receipts.
--   ITENS_COMPRA_AUTOMATICO / ITENS_RECEBIDO_AUTOMATICO 1: receipt items from the order / invoice
--     items from the receipts are created automatically.
--   INFORMAR_VEICULO_PONTO1 1: a receipt needs a registered, active, stamped vehicle and a driver.
--   BALANCA: the company's scale make when the workstation has no parameters; TIPO_LOTE_ABATE "M":
--     slaughter lots are numbered by hand.
CREATE TABLE zelta_pec.parametros (
  codigo_empresa             numeric      PRIMARY KEY REFERENCES zelta_fis.empresa (codigo_empresa),
  aprovacao_ordem_compra     numeric(1)   DEFAULT 0 CHECK (aprovacao_ordem_compra IN (0, 1)),
  pesagem_recebimento        numeric(1)   DEFAULT 0 CHECK (pesagem_recebimento IN (0, 1)),
  pesagem_item_recebimento   numeric(1)   DEFAULT 0 CHECK (pesagem_item_recebimento IN (0, 1)),
  itens_compra_automatico    numeric(1)   DEFAULT 0 CHECK (itens_compra_automatico IN (0, 1)),
  itens_recebido_automatico  numeric(1)   DEFAULT 0 CHECK (itens_recebido_automatico IN (0, 1)),
  informar_veiculo_ponto1    numeric(1)   DEFAULT 0 CHECK (informar_veiculo_ponto1 IN (0, 1)),
  balanca                    varchar(30),
  tipo_lote_abate            varchar(1),
  sequencial_grupo_icms      numeric,
  natureza_fora_estado       numeric      REFERENCES zelta_mat.natureza_operacao (codigo_natureza_operacao),
  natureza_dentro_estado     numeric      REFERENCES zelta_mat.natureza_operacao (codigo_natureza_operacao),
  local_recebimento_animais  varchar(30)
);
CREATE INDEX parametros_natureza_fora_ix ON zelta_pec.parametros (natureza_fora_estado);
CREATE INDEX parametros_natureza_dentro_ix ON zelta_pec.parametros (natureza_dentro_estado);

-- PARAMETRO_ORDEM_COMPRA_GADO — purchase-order parameters per company. EXIBICAO_ASSESSOR_RECEBIMENTO
-- "R" shows the adviser's legal name on the receiving list, anything else his trade name.
CREATE TABLE zelta_pec.parametro_ordem_compra_gado (
  codigo_empresa                 numeric    PRIMARY KEY REFERENCES zelta_fis.empresa (codigo_empresa),
  exibicao_assessor_recebimento  varchar(1) DEFAULT 'R'
);

-- ORDEM_COMPRA_GADO — cattle purchase order. SITUACAO:
--   AB Aberta (being negotiated), AP Aprovada, RP Reprovada, FE Fechada (purchase closed),
--   RE Recebida (receipt closed), AC Acertada (producer settled), CA Cancelada.
-- The receiving list shows AP/RE when the company approves orders, FE/RE otherwise.
-- ID_PROPRIEDADE_RURAL_RECEB / ID_ENTIDADE_PROPRIETARIO_RECEB: farm and producer the cattle actually
-- came from, fixed by the first receipt of another supplier.
CREATE SEQUENCE zelta_pec.sq_ordem_compra_gado;
CREATE TABLE zelta_pec.ordem_compra_gado (
  id_ordem_compra_gado            numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_ordem_compra_gado'),
  codigo_empresa                  numeric       NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  id_linha_producao               numeric       NOT NULL REFERENCES zelta_pcp.linha_producao (id_linha_producao),
  id_entidade_acessor             numeric       REFERENCES zelta_ven.entidade (id_entidade),
  id_entidade_proprietario        numeric       REFERENCES zelta_ven.entidade (id_entidade),
  id_propriedade_rural            numeric       REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  id_propriedade_rural_receb      numeric       REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  id_entidade_proprietario_receb  numeric       REFERENCES zelta_ven.entidade (id_entidade),
  id_destino_abate                numeric       REFERENCES zelta_pec.destino_abate (id_destino_abate),
  sequencial_transportadora       numeric       REFERENCES zelta_ven.transportadora (sequencial_transportadora),
  id_ordem_compra_integracao      numeric,
  data_compra                     timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
  data_abate                      timestamp(0)  NOT NULL,
  valor_total                     numeric(15,2) DEFAULT 0,
  usuario                         varchar(63),
  data_aprovacao                  timestamp(0),
  usuario_aprovacao               varchar(63),
  data_fechamento                 timestamp(0),
  usuario_fechamento              varchar(63),
  observacao_recebimento          varchar(4000),
  pesar_balanca                   numeric(1)    DEFAULT 1 CHECK (pesar_balanca IN (0, 1)),
  peso_morto                      numeric(1)    DEFAULT 0 CHECK (peso_morto IN (0, 1)),
  rastreado                       numeric(1)    CHECK (rastreado IN (0, 1)),
  situacao                        varchar(2)    NOT NULL DEFAULT 'AB'
                                                CHECK (situacao IN ('AB', 'AP', 'RP', 'FE', 'RE', 'AC', 'CA'))
);
CREATE INDEX ordem_compra_gado_linha_abate_ix ON zelta_pec.ordem_compra_gado (id_linha_producao, data_abate);
CREATE INDEX ordem_compra_gado_empresa_ix ON zelta_pec.ordem_compra_gado (codigo_empresa);
CREATE INDEX ordem_compra_gado_acessor_ix ON zelta_pec.ordem_compra_gado (id_entidade_acessor);
CREATE INDEX ordem_compra_gado_proprietario_ix ON zelta_pec.ordem_compra_gado (id_entidade_proprietario);
CREATE INDEX ordem_compra_gado_propriedade_ix ON zelta_pec.ordem_compra_gado (id_propriedade_rural);
CREATE INDEX ordem_compra_gado_propriedade_receb_ix ON zelta_pec.ordem_compra_gado (id_propriedade_rural_receb);
CREATE INDEX ordem_compra_gado_proprietario_receb_ix ON zelta_pec.ordem_compra_gado (id_entidade_proprietario_receb);
CREATE INDEX ordem_compra_gado_destino_ix ON zelta_pec.ordem_compra_gado (id_destino_abate);
CREATE INDEX ordem_compra_gado_transportadora_ix ON zelta_pec.ordem_compra_gado (sequencial_transportadora);

-- ITEM_ORDEM_COMPRA_GADO — heads bought per species, at a price per head.
CREATE SEQUENCE zelta_pec.sq_item_ordem_compra_gado;
CREATE TABLE zelta_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado  numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_item_ordem_compra_gado'),
  id_ordem_compra_gado       numeric       NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE CASCADE,
  id_especie_gado            numeric       NOT NULL REFERENCES zelta_pec.especie_gado (id_especie_gado),
  quantidade                 numeric       NOT NULL DEFAULT 0 CHECK (quantidade >= 0),
  valor_unitario             numeric(15,2) DEFAULT 0
);
CREATE INDEX item_ordem_compra_gado_ordem_ix ON zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado);
CREATE INDEX item_ordem_compra_gado_especie_ix ON zelta_pec.item_ordem_compra_gado (id_especie_gado);

-- PESAGEM_GADO — truck weighing of an order (gross, tare, net in kg).
CREATE SEQUENCE zelta_pec.sq_pesagem_gado;
CREATE TABLE zelta_pec.pesagem_gado (
  id_pesagem_gado       numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_pesagem_gado'),
  id_ordem_compra_gado  numeric       NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_propriedade_rural  numeric       REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  peso_bruto            numeric       DEFAULT 0,
  tara                  numeric       DEFAULT 0,
  peso_liquido          numeric       DEFAULT 0,
  data_peso_bruto       timestamp(0),
  data_tara             timestamp(0),
  balanceiro            varchar(63),
  quantidade_bovino     numeric,
  placa_caminhao        varchar(10),
  uf_placa              varchar(2),
  km_rodado             numeric,
  motorista             varchar(100),
  data_embarque         timestamp(0),
  data_chegada          timestamp(0),
  observacao            varchar(4000),
  data                  timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX pesagem_gado_ordem_ix ON zelta_pec.pesagem_gado (id_ordem_compra_gado, id_pesagem_gado);
CREATE INDEX pesagem_gado_propriedade_ix ON zelta_pec.pesagem_gado (id_propriedade_rural);

-- RECEBIMENTO_GADO_ASSINATURA — the document and signature check of an order before a receipt.
CREATE SEQUENCE zelta_pec.sq_recebimento_gado_assinatura;
CREATE TABLE zelta_pec.recebimento_gado_assinatura (
  id_recebimento_gado_assinatura  numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_recebimento_gado_assinatura'),
  id_ordem_compra_gado            numeric      NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_pecuarista_assinatura        numeric      REFERENCES zelta_pec.pecuarista_assinatura (id_pecuarista_assinatura),
  data_conferencia                timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  usuario_conferencia             varchar(63),
  responsavel_propriedade_nome    varchar(100),
  responsavel_propriedade_cpf     varchar(14),
  id_motivo_recusa_documentacao   numeric      REFERENCES zelta_pec.motivo_recusa_documentacao (id_motivo_recusa_documentacao),
  documentacao_aceita             numeric(1)   DEFAULT 1 CHECK (documentacao_aceita IN (0, 1))
);
CREATE INDEX recebimento_gado_assinatura_ordem_ix ON zelta_pec.recebimento_gado_assinatura (id_ordem_compra_gado, data_conferencia);
CREATE INDEX recebimento_gado_assinatura_cartao_ix ON zelta_pec.recebimento_gado_assinatura (id_pecuarista_assinatura);
CREATE INDEX recebimento_gado_assinatura_motivo_ix ON zelta_pec.recebimento_gado_assinatura (id_motivo_recusa_documentacao);

-- RECEBIMENTO_GADO — one truck load received against an order. PECUARISTA_PRINCIPAL 1 marks a load
-- whose supplier differs from the order's producer. MEIO_TRANSPORTE "CA" is by truck (caminhão).
-- DATA_FECHAMENTO/USUARIO_FECHAMENTO are set when the order's receipt is closed;
-- ID_RECEBIMENTO_GADO_INTEGRA is filled for receipts that came from the integration API.
-- The truck weighing is checked at commit: the receipt form stores the receipt's own weighing in
-- the same transaction, not necessarily first.
CREATE SEQUENCE zelta_pec.sq_recebimento_gado;
CREATE TABLE zelta_pec.recebimento_gado (
  id_recebimento_gado             numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_recebimento_gado'),
  id_ordem_compra_gado            numeric       NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_propriedade_rural            numeric       REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  id_entidade_proprietario        numeric       REFERENCES zelta_ven.entidade (id_entidade),
  id_pesagem_gado                 numeric       REFERENCES zelta_pec.pesagem_gado (id_pesagem_gado) DEFERRABLE INITIALLY DEFERRED,
  sequencial_transportadora       numeric       REFERENCES zelta_ven.transportadora (sequencial_transportadora),
  codigo_tipo_frota               numeric       REFERENCES zelta_fro.tipo_frota (codigo_tipo),
  equipamento_codigo              numeric       REFERENCES zelta_fro.equipamento (codigo_equipamento),
  codigo_motorista                numeric       REFERENCES zelta_rh.funcionario (codigo_funcionario),
  id_recebimento_gado_assinatura  numeric       REFERENCES zelta_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura),
  conferente                      varchar(63),
  data_emissao                    timestamp(0),
  observacao                      varchar(4000),
  tempo_viagem                    varchar(10),
  meio_transporte                 varchar(2)    DEFAULT 'CA',
  pecuarista_principal            numeric(1)    DEFAULT 0 CHECK (pecuarista_principal IN (0, 1)),
  data_embarque                   timestamp(0),
  data_chegada                    timestamp(0),
  motorista                       varchar(100),
  km_recebimento                  numeric,
  km_negociado                    numeric       DEFAULT 0,
  km_negociado_terra              numeric,
  cabecas_negociada               numeric,
  valor_frete                     numeric(15,2),
  placa_caminhao                  varchar(10),
  uf_placa                        varchar(2),
  minuta                          varchar(20),
  data_fechamento                 timestamp(0),
  usuario_fechamento              varchar(63),
  id_recebimento_gado_integra     numeric
);
CREATE INDEX recebimento_gado_ordem_ix ON zelta_pec.recebimento_gado (id_ordem_compra_gado, id_recebimento_gado);
CREATE INDEX recebimento_gado_propriedade_ix ON zelta_pec.recebimento_gado (id_propriedade_rural);
CREATE INDEX recebimento_gado_proprietario_ix ON zelta_pec.recebimento_gado (id_entidade_proprietario);
CREATE INDEX recebimento_gado_pesagem_ix ON zelta_pec.recebimento_gado (id_pesagem_gado);
CREATE INDEX recebimento_gado_transportadora_ix ON zelta_pec.recebimento_gado (sequencial_transportadora);
CREATE INDEX recebimento_gado_tipo_frota_ix ON zelta_pec.recebimento_gado (codigo_tipo_frota);
CREATE INDEX recebimento_gado_equipamento_ix ON zelta_pec.recebimento_gado (equipamento_codigo);
CREATE INDEX recebimento_gado_motorista_ix ON zelta_pec.recebimento_gado (codigo_motorista);
CREATE INDEX recebimento_gado_assinatura_ix ON zelta_pec.recebimento_gado (id_recebimento_gado_assinatura);

-- ITEM_RECEBIMENTO_GADO — heads received per species and breed. Deleting a receipt takes its
-- items along; items with pens or weighings keep the receipt from being deleted.
CREATE SEQUENCE zelta_pec.sq_item_recebimento_gado;
CREATE TABLE zelta_pec.item_recebimento_gado (
  id_item_recebimento_gado  numeric PRIMARY KEY DEFAULT nextval('zelta_pec.sq_item_recebimento_gado'),
  id_recebimento_gado       numeric NOT NULL REFERENCES zelta_pec.recebimento_gado (id_recebimento_gado) ON DELETE CASCADE,
  id_especie_gado           numeric NOT NULL REFERENCES zelta_pec.especie_gado (id_especie_gado),
  id_raca                   numeric REFERENCES zelta_pec.raca (id_raca),
  quantidade                numeric NOT NULL DEFAULT 0 CHECK (quantidade >= 0)
);
CREATE INDEX item_recebimento_gado_recebimento_ix ON zelta_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado);
CREATE INDEX item_recebimento_gado_especie_ix ON zelta_pec.item_recebimento_gado (id_especie_gado);
CREATE INDEX item_recebimento_gado_raca_ix ON zelta_pec.item_recebimento_gado (id_raca);

-- PESAGEM and CATEGORIA_PESAGEM — weighings registered at the truck scale by any department, offered
-- to receiving when their category allows it (VISUALIZA_RECEBIMENTO 1).
CREATE SEQUENCE zelta_pec.sq_categoria_pesagem;
CREATE TABLE zelta_pec.categoria_pesagem (
  id_categoria_pesagem   numeric     PRIMARY KEY DEFAULT nextval('zelta_pec.sq_categoria_pesagem'),
  descricao              varchar(60) NOT NULL,
  visualiza_recebimento  numeric(1)  DEFAULT 0 CHECK (visualiza_recebimento IN (0, 1))
);

CREATE SEQUENCE zelta_pec.sq_pesagem;
CREATE TABLE zelta_pec.pesagem (
  id_pesagem            numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_pesagem'),
  id_categoria_pesagem  numeric       NOT NULL REFERENCES zelta_pec.categoria_pesagem (id_categoria_pesagem),
  placa                 varchar(10),
  uf_placa              varchar(2),
  data_criacao          timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
  peso_bruto            numeric       DEFAULT 0,
  data_peso_bruto       timestamp(0),
  tara                  numeric       DEFAULT 0,
  data_tara             timestamp(0),
  peso_liquido          numeric       DEFAULT 0,
  observacao            varchar(4000),
  cancelado             numeric(1)    DEFAULT 0 CHECK (cancelado IN (0, 1))
);
CREATE INDEX pesagem_data_criacao_ix ON zelta_pec.pesagem (data_criacao, id_pesagem);
CREATE INDEX pesagem_categoria_ix ON zelta_pec.pesagem (id_categoria_pesagem);

-- LOTE_ABATE — slaughter lot of an order on a slaughter day. SEQUENCIA is its place in the day's
-- slaughter schedule, NUMERO_LOTE the lot number (typed by hand when the company's TIPO_LOTE_ABATE
-- is "M"). DATA_FECHAMENTO set: the lot is closed (scheduled); DATA_LIBERACAO_FAT set: released for
-- invoicing.
CREATE SEQUENCE zelta_pec.sq_lote_abate;
CREATE TABLE zelta_pec.lote_abate (
  id_lote_abate          numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_lote_abate'),
  id_ordem_compra_gado   numeric      NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_destino_abate       numeric      REFERENCES zelta_pec.destino_abate (id_destino_abate),
  numero_lote            numeric,
  sequencia              numeric,
  data                   timestamp(0),
  situacao_lote          varchar(1)   DEFAULT 'C',
  data_fechamento        timestamp(0),
  usuario_fechamento     varchar(63),
  data_encerramento      timestamp(0),
  usuario_encerramento   varchar(63),
  data_liberacao_fat     timestamp(0),
  usuario_liberacao_fat  varchar(63),
  integral               numeric(1)   DEFAULT 1 CHECK (integral IN (0, 1)),
  rastreado              numeric(1)   DEFAULT 0 CHECK (rastreado IN (0, 1)),
  habilitado_ue          numeric(1)   DEFAULT 0 CHECK (habilitado_ue IN (0, 1)),
  qtde_graxa_boi         numeric      DEFAULT 0,
  qtde_graxa_vaca        numeric      DEFAULT 0
);
CREATE INDEX lote_abate_ordem_ix ON zelta_pec.lote_abate (id_ordem_compra_gado, sequencia);
CREATE INDEX lote_abate_data_ix ON zelta_pec.lote_abate (data);
CREATE INDEX lote_abate_destino_ix ON zelta_pec.lote_abate (id_destino_abate);

-- LOTE_ABATE_CURRAL — heads of a receipt item put into a pen (alive, dead, rejected, emergency
-- slaughter) within a slaughter lot. SITUACAO "C" on creation, "R" when released.
CREATE SEQUENCE zelta_pec.sq_lote_abate_curral;
CREATE TABLE zelta_pec.lote_abate_curral (
  id_lote_abate_curral      numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_lote_abate_curral'),
  id_lote_abate             numeric      REFERENCES zelta_pec.lote_abate (id_lote_abate),
  id_item_recebimento_gado  numeric      NOT NULL REFERENCES zelta_pec.item_recebimento_gado (id_item_recebimento_gado),
  numero_curral             numeric,
  quantidade                numeric      DEFAULT 0,
  quantidade_morto          numeric      DEFAULT 0,
  quantidade_rejeitado      numeric      DEFAULT 0,
  quantidade_emergencia     numeric      DEFAULT 0,
  observacao                varchar(500),
  rastreado                 numeric(1)   DEFAULT 0 CHECK (rastreado IN (0, 1)),
  situacao                  varchar(1)   DEFAULT 'C' CHECK (situacao IN ('C', 'R'))
);
CREATE INDEX lote_abate_curral_item_ix ON zelta_pec.lote_abate_curral (id_item_recebimento_gado);
CREATE INDEX lote_abate_curral_lote_ix ON zelta_pec.lote_abate_curral (id_lote_abate);

-- LOTE_ABATE_PESAGEM — animals of a receipt item weighed in groups. TIPO_PESAGEM "V" alive, "M" dead,
-- "R" rejected, "E" emergency; MANUAL 1 when the weight was typed.
CREATE SEQUENCE zelta_pec.sq_lote_abate_pesagem;
CREATE TABLE zelta_pec.lote_abate_pesagem (
  id_lote_abate_pesagem     numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_lote_abate_pesagem'),
  id_lote_abate_curral      numeric      REFERENCES zelta_pec.lote_abate_curral (id_lote_abate_curral),
  id_item_recebimento_gado  numeric      NOT NULL REFERENCES zelta_pec.item_recebimento_gado (id_item_recebimento_gado),
  numero_curral             numeric,
  quantidade                numeric      DEFAULT 0,
  peso                      numeric      DEFAULT 0,
  tara                      numeric      DEFAULT 0,
  manual                    numeric(1)   DEFAULT 0 CHECK (manual IN (0, 1)),
  tipo_pesagem              varchar(1)   DEFAULT 'V' CHECK (tipo_pesagem IN ('V', 'M', 'R', 'E')),
  data_criacao              timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao           varchar(63)
);
CREATE INDEX lote_abate_pesagem_item_ix ON zelta_pec.lote_abate_pesagem (id_item_recebimento_gado, id_lote_abate_pesagem);
CREATE INDEX lote_abate_pesagem_curral_ix ON zelta_pec.lote_abate_pesagem (id_lote_abate_curral);

-- LOTE_MATANCA — kill lots of a receipt item.
CREATE SEQUENCE zelta_pec.sq_lote_matanca;
CREATE TABLE zelta_pec.lote_matanca (
  id_lote_matanca           numeric      PRIMARY KEY DEFAULT nextval('zelta_pec.sq_lote_matanca'),
  id_item_recebimento_gado  numeric      NOT NULL REFERENCES zelta_pec.item_recebimento_gado (id_item_recebimento_gado),
  numero_lote               numeric,
  quantidade                numeric      DEFAULT 0,
  sequencia_lote_abate      numeric,
  data_abate                timestamp(0)
);
CREATE INDEX lote_matanca_item_ix ON zelta_pec.lote_matanca (id_item_recebimento_gado);

-- CARCACA_PESAGEM — carcass weighings of a slaughter lot (two half-carcasses per animal). The
-- classification, typing, quality, occurrence and warehouse ids belong to the suite's slaughter
-- modules.
CREATE SEQUENCE zelta_pec.sq_carcaca_pesagem;
CREATE TABLE zelta_pec.carcaca_pesagem (
  id_carcaca_pesagem        numeric     PRIMARY KEY DEFAULT nextval('zelta_pec.sq_carcaca_pesagem'),
  id_lote_abate             numeric     NOT NULL REFERENCES zelta_pec.lote_abate (id_lote_abate),
  id_especie_gado           numeric     REFERENCES zelta_pec.especie_gado (id_especie_gado),
  id_classificacao_pesagem  numeric,
  id_tipificacao_carcaca    numeric,
  id_tipificacao_gado       numeric,
  id_qualidade_carcaca      numeric,
  id_ocorrencia_abate       numeric,
  id_endereco_almoxarifado  numeric,
  carcaca1                  numeric,
  carcaca2                  numeric,
  peso1                     numeric,
  peso2                     numeric,
  tara                      numeric,
  modificado                numeric(1)  DEFAULT 0 CHECK (modificado IN (0, 1)),
  nome_terminal             varchar(63),
  origem                    varchar(10)
);
CREATE INDEX carcaca_pesagem_lote_ix ON zelta_pec.carcaca_pesagem (id_lote_abate);
CREATE INDEX carcaca_pesagem_especie_ix ON zelta_pec.carcaca_pesagem (id_especie_gado);

-- ACERTO — producer settlement of an order; ENCERRADO 1 and CANCELADO other than 1 is a closed
-- settlement, after which the order's receipt is read-only.
CREATE SEQUENCE zelta_pec.sq_acerto;
CREATE TABLE zelta_pec.acerto (
  id_acerto             numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_acerto'),
  id_ordem_compra_gado  numeric       NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  data_acerto           timestamp(0)  DEFAULT localtimestamp(0),
  valor_total           numeric(15,2) DEFAULT 0,
  encerrado             numeric(1)    DEFAULT 0 CHECK (encerrado IN (0, 1)),
  cancelado             numeric(1)    DEFAULT 0 CHECK (cancelado IN (0, 1))
);
CREATE INDEX acerto_ordem_ix ON zelta_pec.acerto (id_ordem_compra_gado);

-- NOTA_FISCAL_PRODUTOR — fiscal document that accompanies the cattle.
-- MODELO_DOCUMENTO_FISCAL: 1 stand-alone invoice (1B), 4 producer's invoice, 5 electronic invoice
-- (55), 6 model-1 invoice, 7 animal transit guide (GTA); ESPECIE "NF", "NFe", "NFP" or "GTA".
-- CHAVE_ACESSO is the 44-digit access key, stored without separators (checked by the invoice screen).
CREATE SEQUENCE zelta_pec.sq_nota_fiscal_produtor;
CREATE TABLE zelta_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor      numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_nota_fiscal_produtor'),
  id_ordem_compra_gado         numeric       NOT NULL REFERENCES zelta_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_recebimento_gado          numeric       REFERENCES zelta_pec.recebimento_gado (id_recebimento_gado),
  id_propriedade_rural         numeric       REFERENCES zelta_pec.propriedade_rural (id_propriedade_rural),
  id_entidade                  numeric       NOT NULL REFERENCES zelta_ven.entidade (id_entidade),
  codigo_natureza_operacao     numeric       NOT NULL REFERENCES zelta_mat.natureza_operacao (codigo_natureza_operacao),
  id_controle_timbrado         numeric       REFERENCES zelta_fis.controle_timbrado (id_controle_timbrado),
  numero_nota_fiscal_produtor  numeric,
  serie                        varchar(5),
  data_emissao                 timestamp(0),
  data_entrada                 timestamp(0),
  base_calculo_icms            numeric(15,2) DEFAULT 0,
  aliquota_icms                numeric(7,4)  DEFAULT 0,
  valor_icms                   numeric(15,2) DEFAULT 0,
  valor_icms_frete_rec_origem  numeric(15,2) DEFAULT 0,
  valor_total                  numeric(15,2) DEFAULT 0,
  modelo_documento_fiscal      numeric       CHECK (modelo_documento_fiscal IN (1, 4, 5, 6, 7)),
  especie                      varchar(5),
  chave_acesso                 varchar(44),
  forma_pagamento              varchar(20)
);
CREATE INDEX nota_fiscal_produtor_ordem_ix ON zelta_pec.nota_fiscal_produtor (id_ordem_compra_gado, numero_nota_fiscal_produtor);
CREATE INDEX nota_fiscal_produtor_recebimento_ix ON zelta_pec.nota_fiscal_produtor (id_recebimento_gado);
CREATE INDEX nota_fiscal_produtor_propriedade_ix ON zelta_pec.nota_fiscal_produtor (id_propriedade_rural);
CREATE INDEX nota_fiscal_produtor_entidade_ix ON zelta_pec.nota_fiscal_produtor (id_entidade);
CREATE INDEX nota_fiscal_produtor_natureza_ix ON zelta_pec.nota_fiscal_produtor (codigo_natureza_operacao);
CREATE INDEX nota_fiscal_produtor_timbrado_ix ON zelta_pec.nota_fiscal_produtor (id_controle_timbrado);

-- ITEM_NOTA_FISCAL_PRODUTOR — invoice line per species; VALOR is the line total.
CREATE SEQUENCE zelta_pec.sq_item_nota_fiscal_produtor;
CREATE TABLE zelta_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor  numeric       PRIMARY KEY DEFAULT nextval('zelta_pec.sq_item_nota_fiscal_produtor'),
  id_nota_fiscal_produtor       numeric       NOT NULL REFERENCES zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor),
  id_especie_gado               numeric       NOT NULL REFERENCES zelta_pec.especie_gado (id_especie_gado),
  quantidade                    numeric       DEFAULT 0,
  valor                         numeric(15,2) DEFAULT 0,
  observacao                    varchar(500),
  base_calculo_icms             numeric(15,2) DEFAULT 0,
  aliquota_icms                 numeric(7,4)  DEFAULT 0,
  valor_icms                    numeric(15,2) DEFAULT 0
);
CREATE INDEX item_nota_fiscal_produtor_nota_ix ON zelta_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);
CREATE INDEX item_nota_fiscal_produtor_especie_ix ON zelta_pec.item_nota_fiscal_produtor (id_especie_gado);

-- ATESTADO_SANITARIO — sanitary certificates that accompany an invoice; they go with it.
CREATE SEQUENCE zelta_pec.sq_atestado_sanitario;
CREATE TABLE zelta_pec.atestado_sanitario (
  id_atestado_sanitario    numeric     PRIMARY KEY DEFAULT nextval('zelta_pec.sq_atestado_sanitario'),
  id_nota_fiscal_produtor  numeric     NOT NULL REFERENCES zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor) ON DELETE CASCADE,
  numero_atestado          varchar(30) NOT NULL
);
CREATE INDEX atestado_sanitario_nota_ix ON zelta_pec.atestado_sanitario (id_nota_fiscal_produtor);
