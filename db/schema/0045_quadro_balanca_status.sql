-- Scale frames as today's indicators send them: status bytes, signs, decimals in the frame, frames
-- cut by length with a checksum, and named presets of frame and line settings.
--
-- Columns added to PARAMETRO_BALANCA and PARAMETRO_BALANCA_ITEM (the item's value wins when not
-- null, as for the other frame settings); null or 0 everywhere reads a frame exactly as before:
--   POSICAO_STATUS_x / MASCARA_STATUS_x / VALOR_STATUS_x — a condition on one status byte of the
--     frame, true when (byte AND mask) = value, for x = ESTAB (stable; any other value is "in
--     motion", never stable), NEGATIVO (negative weight), SOBRECARGA (over range: the digits are no
--     weight, the display says "SOBRECARGA") and LIQUIDO (net weight). A Toledo continuous output
--     has them in SWB: stable mask 8 value 0, negative mask 2 value 2, over range mask 4 value 4,
--     net mask 1 value 1.
--   POSICAO_STATUS_DECIMAIS / MASCARA_STATUS_DECIMAIS / DESLOCAMENTO_DECIMAIS — the decimals the
--     frame carries: the masked bits, shifted down, minus the offset (Toledo SWA: mask 7, offset 2).
--   POSICAO_POLARIDADE / CARACTER_NEGATIVO — a polarity character at its own position ("-" means
--     a negative weight).
--   SINAL_CAMPO_PESO — 1: a leading "-" or "+" in the weight field is the weight's sign.
--   TAMANHO_QUADRO — characters after the start character that make one frame; the frame is cut by
--     length, not at the end character (a checksum may be any byte, the end character included).
--   VERIFICA_CHECKSUM — 1: the frame's last character is a checksum; the 7-bit sum of all the
--     frame's characters is 0, and a frame that fails counts as not read.
-- Positions count as the frame's other positions do for the scale's routine: from 1 at the start
-- character for the generic parser (routine "G"), from the start character for the Toledo/Líder
-- routines.
--
-- PARAMETRO_BALANCA_ITEM.ROTINA: the frame routine of this scale, over its model's (null = the
-- model's). A scale filled from a preset reads with the generic parser.

-- The same columns on the workstation and on its scales.
DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['parametro_balanca', 'parametro_balanca_item'] LOOP
    EXECUTE format($f$ALTER TABLE zelta_pcp.%I
    ADD COLUMN posicao_status_estab        numeric,
    ADD COLUMN mascara_status_estab        numeric,
    ADD COLUMN valor_status_estab          numeric,
    ADD COLUMN posicao_status_negativo     numeric,
    ADD COLUMN mascara_status_negativo     numeric,
    ADD COLUMN valor_status_negativo       numeric,
    ADD COLUMN posicao_status_sobrecarga   numeric,
    ADD COLUMN mascara_status_sobrecarga   numeric,
    ADD COLUMN valor_status_sobrecarga     numeric,
    ADD COLUMN posicao_status_liquido      numeric,
    ADD COLUMN mascara_status_liquido      numeric,
    ADD COLUMN valor_status_liquido        numeric,
    ADD COLUMN posicao_status_decimais     numeric,
    ADD COLUMN mascara_status_decimais     numeric,
    ADD COLUMN deslocamento_decimais       numeric,
    ADD COLUMN posicao_polaridade          numeric,
    ADD COLUMN caracter_negativo           varchar(1),
    ADD COLUMN sinal_campo_peso            numeric(1),
    ADD COLUMN tamanho_quadro              numeric,
    ADD COLUMN verifica_checksum           numeric(1)$f$, t);
  END LOOP;
END $$;
ALTER TABLE zelta_pcp.parametro_balanca_item ADD COLUMN rotina varchar(1);

-- PREDEFINICAO_BALANCA — named frame and line settings of a kind of indicator, for the generic
-- parser. The plant keeps and changes these rows; a workstation's scale is filled from one through
-- PKG_PARAMETRO_BALANCA_ITEM.APLICAR_PREDEFINICAO (the serial set-up offers them), and can still be
-- changed afterwards.
CREATE SEQUENCE zelta_pcp.sq_predefinicao_balanca;
CREATE TABLE zelta_pcp.predefinicao_balanca (
  id_predefinicao_balanca       numeric       PRIMARY KEY DEFAULT nextval('zelta_pcp.sq_predefinicao_balanca'),
  nome                          varchar(60)   NOT NULL,
  bits_segundos                 numeric       NOT NULL,
  bits_dados                    numeric       NOT NULL CHECK (bits_dados BETWEEN 5 AND 8),
  bits_parada                   numeric       NOT NULL CHECK (bits_parada IN (1, 1.5, 2)),
  paridade                      varchar(20)   NOT NULL,
  controle_fluxo                varchar(20)   NOT NULL,
  inicio_string                 numeric       NOT NULL DEFAULT 0,
  fim_string                    numeric       NOT NULL DEFAULT 0,
  posicoes_peso                 numeric       NOT NULL,
  tamanho_string                numeric       NOT NULL,
  numero_decimais               numeric       NOT NULL DEFAULT 0,
  posicoes_estab                numeric       NOT NULL DEFAULT 0,
  caracter_estab                varchar(5),
  utiliza_estabilizacao_balanca numeric(1)    NOT NULL DEFAULT 1,
  quantidade_verificacao_peso   numeric       NOT NULL DEFAULT 0,
  mascara_string_peso           varchar(30),
  posicao_status_estab          numeric       NOT NULL DEFAULT 0,
  mascara_status_estab          numeric       NOT NULL DEFAULT 0 CHECK (mascara_status_estab BETWEEN 0 AND 255),
  valor_status_estab            numeric       NOT NULL DEFAULT 0 CHECK (valor_status_estab BETWEEN 0 AND 255),
  posicao_status_negativo       numeric       NOT NULL DEFAULT 0,
  mascara_status_negativo       numeric       NOT NULL DEFAULT 0 CHECK (mascara_status_negativo BETWEEN 0 AND 255),
  valor_status_negativo         numeric       NOT NULL DEFAULT 0 CHECK (valor_status_negativo BETWEEN 0 AND 255),
  posicao_status_sobrecarga     numeric       NOT NULL DEFAULT 0,
  mascara_status_sobrecarga     numeric       NOT NULL DEFAULT 0 CHECK (mascara_status_sobrecarga BETWEEN 0 AND 255),
  valor_status_sobrecarga       numeric       NOT NULL DEFAULT 0 CHECK (valor_status_sobrecarga BETWEEN 0 AND 255),
  posicao_status_liquido        numeric       NOT NULL DEFAULT 0,
  mascara_status_liquido        numeric       NOT NULL DEFAULT 0 CHECK (mascara_status_liquido BETWEEN 0 AND 255),
  valor_status_liquido          numeric       NOT NULL DEFAULT 0 CHECK (valor_status_liquido BETWEEN 0 AND 255),
  posicao_status_decimais       numeric       NOT NULL DEFAULT 0,
  mascara_status_decimais       numeric       NOT NULL DEFAULT 0 CHECK (mascara_status_decimais BETWEEN 0 AND 255),
  deslocamento_decimais         numeric       NOT NULL DEFAULT 0,
  posicao_polaridade            numeric       NOT NULL DEFAULT 0,
  caracter_negativo             varchar(1)    NOT NULL DEFAULT '-',
  sinal_campo_peso              numeric(1)    NOT NULL DEFAULT 0 CHECK (sinal_campo_peso IN (0, 1)),
  tamanho_quadro                numeric       NOT NULL DEFAULT 0,
  verifica_checksum             numeric(1)    NOT NULL DEFAULT 0 CHECK (verifica_checksum IN (0, 1))
);
CREATE UNIQUE INDEX predefinicao_balanca_nome_uk ON zelta_pcp.predefinicao_balanca (nome);

