-- Scale parameters (ZELTA_PCP): per company and workstation (PARAMETRO_BALANCA), the scales of that
-- workstation (PARAMETRO_BALANCA_ITEM, one of them the default: PADRAO 1) and the scale models
-- (BALANCA). The weighing screens load one row joining the three: a communication value set on the
-- item wins over the workstation's, and the model gives the make's name and frame routine.
--
-- Frame layout values: INICIO_STRING/FIM_STRING are character codes that start and end a frame
-- (0 = none); POSICOES_PESO/POSICOES_ESTAB the positions of the weight field and of the stability
-- character; TAMANHO_STRING the length of the weight field; NUMERO_DECIMAIS its implied decimals;
-- CARACTER_ESTAB the character that marks a stable weight; QUANTIDADE_VERIFICACAO_PESO identical
-- readings (within VARIACAO_VERIFICACAO_PESO) that make a weight stable. Serial line: PORTA (COM3 or
-- a device path), BITS_SEGUNDOS (baud), BITS_DADOS, BITS_PARADA (1, 1.5, 2), PARIDADE ("Nenhum",
-- "Par", "Ímpar", "Marca", "Espaço"), CONTROLE_FLUXO ("Nenhum", "Hardware", "Software").
-- COMUNICACAO "S" serial, "I" network scale at IP:IP_PORTA.

-- BALANCA — scale models. ROTINA "G" selects the generic frame parser; any other routine parses
-- Toledo or Líder frames by the model's name.
CREATE SEQUENCE zelta_pcp.sq_balanca;
CREATE TABLE zelta_pcp.balanca (
  id_balanca                  numeric     PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_balanca'),
  nome_modelo_balanca         varchar(30) NOT NULL,
  rotina                      varchar(1)  NOT NULL DEFAULT 'G',
  forma_envio_peso            numeric,
  posicao_inicio_seq_pesagem  numeric,
  tamanho_seq_pesagem         numeric
);

-- PARAMETRO_BALANCA — one row per company and workstation (ESTACAO, the workstation name in upper case).
CREATE SEQUENCE zelta_pcp.sq_parametro_balanca;
CREATE TABLE zelta_pcp.parametro_balanca (
  id_parametro_balanca            numeric      PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_parametro_balanca'),
  estacao                         varchar(63)  NOT NULL,
  codigo_empresa                  numeric      NOT NULL REFERENCES zelta_fis.empresa (codigo_empresa),
  balanca                         varchar(30),
  -- values an item may override
  armazena_buffer                 numeric(1)   DEFAULT 0,
  bits_dados                      numeric,
  bits_parada                     numeric,
  bits_segundos                   numeric,
  caracter_estab                  varchar(5),
  caracter_zerada                 varchar(5),
  controle_fluxo                  varchar(20),
  fim_string                      numeric,
  inicio_string                   numeric,
  intervalo_peso                  numeric,
  mascara_string_peso             varchar(30),
  numero_decimais                 numeric,
  paridade                        varchar(20),
  porta                           varchar(100),
  posicoes_estab                  numeric,
  posicoes_peso                   numeric,
  quantidade_verificacao_peso     numeric,
  sleep                           numeric,
  tamanho_string                  numeric,
  utiliza_estabilizacao_balanca   numeric(1)   DEFAULT 1,
  variacao_verificacao_peso       numeric,
  -- values of the workstation only
  utiliza_estabilizacao_balancao  numeric(1)   DEFAULT 1,
  terminal_sem_porta_serial       numeric(1)   DEFAULT 0,
  terminal_dif                    numeric,
  trocar_prod_balanca_zerada      numeric,
  usa_spool_impressao_etiqueta    numeric(1)   DEFAULT 0,
  utiliza_rfid                    numeric(1)   DEFAULT 0,
  porta_impressora_1              varchar(100),
  porta_impressora_2              varchar(100),
  -- first tag reader
  porta_leitor                    varchar(100),
  tipo_leitor                     varchar(30),
  string_inicio_leitor            varchar(20),
  string_fim_leitor               varchar(20),
  bits_segundos_leitor            numeric,
  bits_dados_leitor               numeric,
  bits_parada_leitor              numeric,
  paridade_leitor                 varchar(20),
  controle_fluxo_leitor           varchar(20),
  enviar_feedback_leitor_serial   numeric(1)   DEFAULT 0,
  -- second tag reader
  ativa_leitor_2                  numeric(1)   DEFAULT 0,
  porta_leitor_2                  varchar(100),
  tipo_leitor_2                   varchar(30),
  string_inicio_leitor_2          varchar(20),
  string_fim_leitor_2             varchar(20),
  bits_segundos_leitor_2          numeric,
  bits_dados_leitor_2             numeric,
  bits_parada_leitor_2            numeric,
  paridade_leitor_2               varchar(20),
  controle_fluxo_leitor_2         varchar(20),
  env_feedback_leitor_serial_2    numeric(1)   DEFAULT 0,
  -- pH meter
  utiliza_leitor_ph               numeric(1)   DEFAULT 0,
  porta_leitor_ph                 varchar(100),
  tipo_leitor_ph                  varchar(30),
  bits_segundos_leitor_ph         numeric,
  bits_dados_leitor_ph            numeric,
  bits_parada_leitor_ph           numeric,
  paridade_leitor_ph              varchar(20),
  controle_fluxo_leitor_ph        varchar(20),
  string_inicio_leitor_ph         varchar(20),
  string_fim_leitor_ph            varchar(20),
  tamanho_medicao_ph              numeric,
  posicao_inicio_medicao_ph       numeric,
  numero_decimais_medicao_ph      numeric,
  -- carcass-classification equipment
  equip_clas_confirmacao_auto     numeric(1)   DEFAULT 0,
  equip_clas_carc_ini_str         varchar(20),
  equip_clas_carc_fim_str         varchar(20),
  equip_clas_porta                varchar(100),
  equip_clas_bits_segundos        numeric,
  equip_clas_bits_dados           numeric,
  equip_clas_bits_parada          numeric,
  equip_clas_paridade             varchar(20),
  equip_clas_controle_fluxo       varchar(20),
  equip_clas_inicio_toucinho      numeric,
  equip_clas_tamanho_toucinho     numeric,
  equip_clas_inicio_lombo         numeric,
  equip_clas_tamanho_lombo        numeric,
  equip_clas_inicio_pcm           numeric,
  equip_clas_tamanho_pcm          numeric
);
CREATE UNIQUE INDEX parametro_balanca_estacao_uk ON zelta_pcp.parametro_balanca (estacao, codigo_empresa);
CREATE INDEX parametro_balanca_empresa_ix ON zelta_pcp.parametro_balanca (codigo_empresa);

-- PARAMETRO_BALANCA_ITEM — a scale attached to the workstation. Null values fall back to the
-- workstation's; COMUNICACAO, IP, IP_PORTA, DETECTAR_PORTA_SERIAL (1 = probe COM1..COM20 when a
-- screen opens), TAMANHO_BUFFER, COMANDO_LEITURA_BALANCA and PROTOCOLO_CAPTURA_PESO exist only here.
CREATE SEQUENCE zelta_pcp.sq_parametro_balanca_item;
CREATE TABLE zelta_pcp.parametro_balanca_item (
  id_parametro_balanca_item      numeric      PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_parametro_balanca_item'),
  id_parametro_balanca           numeric      NOT NULL REFERENCES zelta_pcp.parametro_balanca (id_parametro_balanca) ON DELETE CASCADE,
  id_balanca                     numeric      REFERENCES zelta_pcp.balanca (id_balanca),
  descricao                      varchar(60),
  padrao                         numeric(1)   DEFAULT 1 CHECK (padrao IN (0, 1)),
  armazena_buffer                numeric(1),
  bits_dados                     numeric,
  bits_parada                    numeric,
  bits_segundos                  numeric,
  caracter_estab                 varchar(5),
  caracter_zerada                varchar(5),
  controle_fluxo                 varchar(20),
  fim_string                     numeric,
  inicio_string                  numeric,
  intervalo_peso                 numeric,
  mascara_string_peso            varchar(30),
  numero_decimais                numeric,
  paridade                       varchar(20),
  porta                          varchar(100),
  posicoes_estab                 numeric,
  posicoes_peso                  numeric,
  quantidade_verificacao_peso    numeric,
  sleep                          numeric,
  tamanho_string                 numeric,
  utiliza_estabilizacao_balanca  numeric(1),
  variacao_verificacao_peso      numeric,
  forma_envio_peso               numeric,
  posicao_inicio_seq_pesagem     numeric,
  tamanho_seq_pesagem            numeric,
  comando_leitura_balanca        numeric,
  protocolo_captura_peso         numeric,
  comunicacao                    varchar(1)   DEFAULT 'S' CHECK (comunicacao IN ('S', 'I')),
  ip                             varchar(100),
  ip_porta                       numeric,
  detectar_porta_serial          numeric(1)   DEFAULT 0,
  tamanho_buffer                 numeric
);
CREATE INDEX parametro_balanca_item_param_ix ON zelta_pcp.parametro_balanca_item (id_parametro_balanca, padrao);
CREATE INDEX parametro_balanca_item_balanca_ix ON zelta_pcp.parametro_balanca_item (id_balanca);
