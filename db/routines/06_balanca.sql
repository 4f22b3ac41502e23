-- PKG_PARAMETRO_BALANCA_ITEM.APLICAR_PREDEFINICAO: fills a workstation's scale with a preset's
-- frame and line settings (they win over the workstation's), and the scale then reads with the
-- generic parser. The port, the address and everything not in a preset stay as they are.
--
-- A definer routine: the module's role reads the presets and need not write the scale parameters;
-- a workstation's set-up screen changes its frame settings this way only, and only to a preset
-- the plant keeps.
CREATE OR REPLACE FUNCTION zelta_pcp.pkg_parametro_balanca_item__aplicar_predefinicao(
    p_id_parametro_balanca_item numeric, p_id_predefinicao_balanca numeric)
  RETURNS void
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  pr zelta_pcp.predefinicao_balanca%ROWTYPE;
BEGIN
  SELECT * INTO pr FROM zelta_pcp.predefinicao_balanca WHERE id_predefinicao_balanca = p_id_predefinicao_balanca;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Predefinição de balança % não encontrada.',
      coalesce(trim_scale(p_id_predefinicao_balanca)::text, '(vazia)');
  END IF;
  UPDATE zelta_pcp.parametro_balanca_item i
     SET rotina = 'G',
         bits_segundos = pr.bits_segundos, bits_dados = pr.bits_dados, bits_parada = pr.bits_parada,
         paridade = pr.paridade, controle_fluxo = pr.controle_fluxo,
         inicio_string = pr.inicio_string, fim_string = pr.fim_string, posicoes_peso = pr.posicoes_peso,
         tamanho_string = pr.tamanho_string, numero_decimais = pr.numero_decimais,
         posicoes_estab = pr.posicoes_estab, caracter_estab = pr.caracter_estab,
         utiliza_estabilizacao_balanca = pr.utiliza_estabilizacao_balanca,
         quantidade_verificacao_peso = pr.quantidade_verificacao_peso,
         mascara_string_peso = pr.mascara_string_peso,
         posicao_status_estab = pr.posicao_status_estab, mascara_status_estab = pr.mascara_status_estab,
         valor_status_estab = pr.valor_status_estab,
         posicao_status_negativo = pr.posicao_status_negativo, mascara_status_negativo = pr.mascara_status_negativo,
         valor_status_negativo = pr.valor_status_negativo,
         posicao_status_sobrecarga = pr.posicao_status_sobrecarga,
         mascara_status_sobrecarga = pr.mascara_status_sobrecarga,
         valor_status_sobrecarga = pr.valor_status_sobrecarga,
         posicao_status_liquido = pr.posicao_status_liquido, mascara_status_liquido = pr.mascara_status_liquido,
         valor_status_liquido = pr.valor_status_liquido,
         posicao_status_decimais = pr.posicao_status_decimais, mascara_status_decimais = pr.mascara_status_decimais,
         deslocamento_decimais = pr.deslocamento_decimais,
         posicao_polaridade = pr.posicao_polaridade, caracter_negativo = pr.caracter_negativo,
         sinal_campo_peso = pr.sinal_campo_peso, tamanho_quadro = pr.tamanho_quadro,
         verifica_checksum = pr.verifica_checksum
   WHERE i.id_parametro_balanca_item = p_id_parametro_balanca_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Balança % não encontrada nos parâmetros da estação.',
      coalesce(trim_scale(p_id_parametro_balanca_item)::text, '(vazia)');
  END IF;
END;
$$;
