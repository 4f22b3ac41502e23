-- Package PKG_PESAGEM_GADO: the truck weights the module's scale path takes.

-- REGISTRAR_LEITURA: registers a truck weight as taken by the scale path, before the weighing row
-- that will carry it is stored: the row and side (p_lado "B" gross, "T" tare), the weight and its
-- source (p_origem "B" scale, "A" weight file, "P" a weighing registered at the truck scale, whose
-- id p_id_pesagem must be given and whose weight of that side must be this one). The login and the
-- moment are the server's; the moment is returned, for the screen to show. When the row is stored
-- with this weight, it takes this source, login and moment (see zelta_pec.pesagem_gado__origem).
CREATE OR REPLACE FUNCTION zelta_pec.pkg_pesagem_gado__registrar_leitura(
    p_id_pesagem_gado numeric, p_lado text, p_peso numeric, p_origem text, p_id_pesagem numeric)
  RETURNS timestamp
  LANGUAGE plpgsql VOLATILE SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_lado    text := upper(trim(p_lado));
  v_origem  text := upper(trim(p_origem));
  v_momento timestamp(0) := localtimestamp(0);
BEGIN
  IF p_id_pesagem_gado IS NULL OR p_peso IS NULL THEN
    RAISE EXCEPTION 'Pesagem e peso devem ser informados para registrar a leitura.';
  END IF;
  IF v_lado IS NULL OR v_lado NOT IN ('B', 'T') THEN
    RAISE EXCEPTION 'Lado da pesagem "%" inválido: informe B (bruto) ou T (tara).', coalesce(p_lado, '');
  END IF;
  IF v_origem IS NULL OR v_origem NOT IN ('B', 'A', 'P') THEN
    RAISE EXCEPTION 'Origem do peso "%" inválida: informe B (balança), A (arquivo) ou P (pesagem registrada).',
      coalesce(p_origem, '');
  END IF;
  IF v_origem = 'P' AND NOT EXISTS (
       SELECT 1 FROM zelta_pec.pesagem p
        WHERE p.id_pesagem = p_id_pesagem
          AND CASE v_lado WHEN 'B' THEN p.peso_bruto ELSE p.tara END = p_peso) THEN
    RAISE EXCEPTION 'A pesagem registrada % não tem este peso.', coalesce(trim_scale(p_id_pesagem)::text, '(vazia)');
  END IF;
  INSERT INTO zelta_pec.pesagem_gado_leitura (id_pesagem_gado, lado, peso, origem, id_pesagem, usuario, momento)
  VALUES (p_id_pesagem_gado, v_lado, p_peso, v_origem, CASE WHEN v_origem = 'P' THEN p_id_pesagem END,
          session_user, v_momento);
  RETURN v_momento;
END;
$$;
